#pragma once

#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsControllerDelegate.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"

#include <memory>

class AlertsController;
class AlertsModuleInterface;
class AlertsView;

// The alerts list, pushed on the More tab's stack: titled "Alerts", with a back button titled after
// the page below. It gives its table the empty list's text and asks the presenter's questions.
class AlertsVC : public ModuleVC<AlertsViewInterface>, public EmptyViewDelegate, public AlertsControllerDelegate
{
    Q_OBJECT

public:
    explicit AlertsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~AlertsVC() override;

    std::shared_ptr<AlertsModuleInterface> eventHandler;

    AlertsView* contentView() const { return contentView_; }
    AlertsController* controller() const { return controller_.get(); }

    // AlertsViewInterface
    void setEmptyViewHidden(bool hidden) override;
    void showDeletionAlert(const QString& title, std::function<void()> onDelete) override;

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override;

    // AlertsControllerDelegate
    void didSelectProduct(qint64 productId, ProductAlertDomainModel::ProductType productType) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    AlertsView* contentView_;
    std::unique_ptr<AlertsController> controller_;
    // This controller as the table's empty-state delegate, which the table holds weakly: it
    // expires with this controller.
    std::shared_ptr<EmptyViewDelegate> emptyViewDelegate_;
};

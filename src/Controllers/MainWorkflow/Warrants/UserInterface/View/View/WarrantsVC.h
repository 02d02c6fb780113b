#pragma once

#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsControllerDelegate.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPointer>

#include <memory>

class WarrantsController;
class WarrantsModuleInterface;
class WarrantsView;

// The warrants list, titled "Warrants", with a back button titled after the page below and the
// phone button on the right of the navigation bar. The first load starts when the view loads; the
// list does not reload on appearing again. It gives its table the empty list's text.
class WarrantsVC : public ModuleVC<WarrantsViewInterface>, public EmptyViewDelegate, public WarrantsControllerDelegate
{
    Q_OBJECT

public:
    explicit WarrantsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~WarrantsVC() override;

    std::shared_ptr<WarrantsModuleInterface> eventHandler;

    WarrantsView* contentView() const { return contentView_; }
    WarrantsController* controller() const { return controller_.get(); }
    ProgressButton* phoneButton() const { return phoneButton_; }

    // WarrantsViewInterface
    void reloadData() override;
    void setEmptyViewHidden(bool hidden) override;

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override;

    // WarrantsControllerDelegate
    void warrantSelected(const WarrantDomainModel& warrant) override;
    void loadNextPage() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    WarrantsView* contentView_;
    std::unique_ptr<WarrantsController> controller_;
    // This controller as the table's empty-state delegate, which the table holds weakly: it
    // expires with this controller.
    std::shared_ptr<EmptyViewDelegate> emptyViewDelegate_;
    QPointer<ProgressButton> phoneButton_;
};

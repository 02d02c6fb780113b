#pragma once

#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesControllerDelegate.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPointer>

#include <memory>

class MiniFuturesController;
class MiniFuturesModuleInterface;
class MiniFuturesView;

// The mini-futures list, titled "Mini Futures", with a back button titled after the page below and the
// phone button on the right of the navigation bar. The first load starts when the view loads; the
// list does not reload on appearing again. It gives its table the empty list's text.
class MiniFuturesVC : public ModuleVC<MiniFuturesViewInterface>,
                      public EmptyViewDelegate,
                      public MiniFuturesControllerDelegate
{
    Q_OBJECT

public:
    explicit MiniFuturesVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~MiniFuturesVC() override;

    std::shared_ptr<MiniFuturesModuleInterface> eventHandler;

    MiniFuturesView* contentView() const { return contentView_; }
    MiniFuturesController* controller() const { return controller_.get(); }
    ProgressButton* phoneButton() const { return phoneButton_; }

    // MiniFuturesViewInterface
    void reloadData() override;
    void setEmptyViewHidden(bool hidden) override;

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override;

    // MiniFuturesControllerDelegate
    void miniFutureSelected(const MiniFutureDomainModel& miniFuture) override;
    void loadNextPage() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    MiniFuturesView* contentView_;
    std::unique_ptr<MiniFuturesController> controller_;
    // This controller as the table's empty-state delegate, which the table holds weakly: it
    // expires with this controller.
    std::shared_ptr<EmptyViewDelegate> emptyViewDelegate_;
    QPointer<ProgressButton> phoneButton_;
};

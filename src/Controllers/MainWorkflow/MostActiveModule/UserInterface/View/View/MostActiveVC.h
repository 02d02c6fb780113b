#pragma once

#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveControllerDelegate.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class MostActiveController;
class MostActivePresenter;
class MostActiveView;
class ProgressButton;

// The Most Active tab's screen: the table of the most-traded warrants under a navigation bar with
// the phone button that calls the personal trader. It tells its presenter when it has appeared
// and when it will disappear.
class MostActiveVC : public ModuleVC<MostActiveViewInterface>, public MostActiveControllerDelegate
{
    Q_OBJECT

public:
    explicit MostActiveVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~MostActiveVC() override;

    // The presenter, which also gives the table its empty-state text.
    void setEventHandler(std::shared_ptr<MostActivePresenter> presenter);
    const std::shared_ptr<MostActivePresenter>& eventHandler() const { return eventHandler_; }

    MostActiveView* contentView() const { return contentView_; }
    MostActiveController* controller() const { return controller_.get(); }
    // Made when the view loads.
    ProgressButton* phoneButton() const { return phoneButton_; }

    // MostActiveViewInterface
    void setEmptyViewHidden(bool hidden) override;
    void reloadData() override;

    // MostActiveControllerDelegate
    void didSelectWarrant(const QString& id) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    std::shared_ptr<MostActivePresenter> eventHandler_;
    MostActiveView* contentView_;
    std::unique_ptr<MostActiveController> controller_;
    ProgressButton* phoneButton_ = nullptr;
};

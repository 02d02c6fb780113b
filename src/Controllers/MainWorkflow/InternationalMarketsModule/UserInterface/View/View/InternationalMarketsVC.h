#pragma once

#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"

#include <memory>

class InternationalMarketsController;
class InternationalMarketsDataSource;
class InternationalMarketsModuleInterface;
class InternationalMarketsView;
class ProgressButton;

// The international indices page: the date header over the index cards. It asks its presenter for
// the first load once its view is set up, and tells it when it has appeared and when it will
// disappear; every appearance reloads the list.
class InternationalMarketsVC : public ModuleVC<InternationalMarketsViewInterface>
{
    Q_OBJECT

public:
    explicit InternationalMarketsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~InternationalMarketsVC() override;

    std::shared_ptr<InternationalMarketsModuleInterface> eventHandler;
    std::shared_ptr<InternationalMarketsDataSource> dataSource;

    InternationalMarketsView* contentView() const { return contentView_; }
    InternationalMarketsController* controller() const { return controller_.get(); }
    ProgressButton* phoneButton() const { return phoneButton_; }

    // InternationalMarketsViewInterface
    bool isParentOnTop() const override;
    void reloadData() override;
    void refreshHeader() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void didSelect(const IndexDomainModel& index);

    InternationalMarketsView* contentView_;
    std::unique_ptr<InternationalMarketsController> controller_;
    ProgressButton* phoneButton_ = nullptr;
};

#pragma once

#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class PairsController;
class PairsModuleInterface;
class PairsView;

// A page of pairs: the currency tabs over the live table. It asks its presenter for the first
// load once its view is set up, and tells it when it has appeared and when it will disappear.
class PairsVC : public ModuleVC<PairsViewInterface>
{
    Q_OBJECT

public:
    explicit PairsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~PairsVC() override;

    std::shared_ptr<PairsModuleInterface> eventHandler;

    PairsView* contentView() const { return contentView_; }
    PairsController* controller() const { return controller_.get(); }

    // PairsViewInterface
    bool isParentOnTop() const override;
    void reloadTableView() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    PairsView* contentView_;
    std::unique_ptr<PairsController> controller_;
};

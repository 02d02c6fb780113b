#pragma once

#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/MoreModuleInterface.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreViewInterface.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsModuleDelegate.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class MoreDataSource;
class MoreModuleDelegate;
class MoreWireframe;

// Fills the menu, opens the screen of a tapped row and passes the settings screen's logout on to
// the tab bar.
class MorePresenter : public MoreModuleInterface,
                      public SettingsModuleDelegate,
                      public std::enable_shared_from_this<MorePresenter>
{
public:
    MorePresenter(std::unique_ptr<MoreWireframe> wireframe, std::unique_ptr<MoreDataSource> dataSource);
    ~MorePresenter() override;

    // Held weakly: the view controller holds this presenter.
    void setUserInterface(MoreViewInterface* userInterface);
    void setModuleDelegate(std::weak_ptr<MoreModuleDelegate> moduleDelegate);
    MoreDataSource* dataSource() const { return dataSource_.get(); }
    MoreWireframe* wireframe() const { return wireframe_.get(); }

    void viewDidSetup() override;
    void didSelect(K::More::Module module) override;
    void openLogs() override;

    void settingsModuleDidLogout() override;

private:
    std::unique_ptr<MoreWireframe> wireframe_;
    std::unique_ptr<MoreDataSource> dataSource_;
    WeakUserInterface<MoreViewInterface> userInterface_;
    std::weak_ptr<MoreModuleDelegate> moduleDelegate_;
};

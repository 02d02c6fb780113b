#pragma once

#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsControllerDelegate.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <QPointer>

#include <memory>

class AppActivityService;
class BackButton;
class SettingsController;
class SettingsModuleInterface;
class SettingsView;

// The settings screen, pushed on the More tab's stack, titled "Settings", with a back button named
// after the page below it. It sets itself up again (profile and table) each time the application
// becomes active.
class SettingsVC : public ModuleVC<SettingsViewInterface>, public SettingsControllerDelegate
{
    Q_OBJECT

public:
    SettingsVC(std::unique_ptr<VyxErrorsHandler> errorHandler, std::unique_ptr<AppActivityService> appActivityService);
    ~SettingsVC() override;

    std::shared_ptr<SettingsModuleInterface> eventHandler;

    SettingsView* contentView() const { return contentView_; }
    SettingsController* controller() const { return controller_.get(); }

    // SettingsViewInterface
    void showLogoutAlert(std::function<void()> completion) override;

    // SettingsControllerDelegate
    void notificationsDisabledRowTapped() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void didMove(ui::ViewController* parent) override;

private:
    void updateBackButtonTitle();

    std::unique_ptr<AppActivityService> appActivityService_;
    SettingsView* contentView_;
    QPointer<BackButton> backButton_;
    std::unique_ptr<SettingsController> controller_;
};

/*
 * Declares the presenter that joins the settings view, its rows and its interactor by implementing
 * the interface each of them calls. The objects it shares ownership of come in the constructor;
 * the view and the module delegate are set afterwards.
 */
#pragma once

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/Interactor/SettingsInteractorOutput.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class SettingsDataSource;
class SettingsInteractorInput;
class SettingsModuleDelegate;
class SettingsViewInterface;
class SettingsWireframe;

// Must be owned by a shared_ptr: logout and logoutSelected capture weak_from_this, which is empty
// for an object owned otherwise, and their callbacks would then find no presenter.
class SettingsPresenter : public SettingsModuleInterface,
                          public SettingsInteractorOutput,
                          public SettingsDataSourceDelegate,
                          public std::enable_shared_from_this<SettingsPresenter>
{
public:
    // The stored chart periods ("kChartPeriod", "kPairsChartPeriod").
    static constexpr const char* kChartPeriodKey = "kChartPeriod";
    static constexpr const char* kPairsChartPeriodKey = "kPairsChartPeriod";

    SettingsPresenter(std::shared_ptr<SettingsInteractorInput> interactor, std::shared_ptr<SettingsWireframe> wireframe,
                      std::shared_ptr<SettingsDataSource> dataSource);

    // To be called before viewDidSetup, or the loading state of the first load is not shown.
    void setUserInterface(SettingsViewInterface* userInterface);
    const std::shared_ptr<SettingsDataSource>& dataSource() const { return dataSource_; }

    // SettingsModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void setModuleDelegate(std::weak_ptr<SettingsModuleDelegate> delegate) override;
    void openNotificationSettings() override;
    void logout() override;

    // SettingsInteractorOutput
    void profileLoaded(const UserProfileDomainModel& profile,
                       UserNotificationCenter::AuthorizationStatus status) override;
    void profileMissing() override;
    void phoneNumberSaved() override;
    void requestFailed(const ShowErrorArgument& error) override;

    // SettingsDataSourceDelegate
    void saveTraderPhoneNumber(const QString& phone) override;
    void alertsNotificationToggled(bool enabled) override;
    void logoutSelected() override;

private:
    std::shared_ptr<SettingsInteractorInput> interactor_;
    std::shared_ptr<SettingsWireframe> wireframe_;
    std::shared_ptr<SettingsDataSource> dataSource_;
    // Can be empty, so get() is tested before each use.
    WeakUserInterface<SettingsViewInterface> userInterface_;
    // Weak, so the presenter does not keep its opener alive; with the opener gone, a logout still
    // closes the screen.
    std::weak_ptr<SettingsModuleDelegate> moduleDelegate_;
};

/*
 * Passes the user's actions from the rows and the view to the interactor, and turns the
 * interactor's answers into loading states, messages and table updates. Setup starts a load, whose
 * profile comes back in profileLoaded and goes on to the data source. Logout runs in two steps:
 * logoutSelected asks for confirmation, and logout does the work once it is given. The view is
 * looked up again at each use and skipped when absent, and asynchronous callbacks hold the
 * presenter weakly.
 */
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsPresenter.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSource.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/Interactor/SettingsInteractorInput.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsModuleDelegate.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsWireframe.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsViewInterface.h"
#include "L10n.h"
#include "Library/Constants/Chart.h"
#include "Library/Constants/Performance.h"
#include "Platform/Widgets/Application.h"

namespace {

K::Chart::Period storedPeriod(const char* key)
{
    return K::Performance::storedPeriod(QString::fromLatin1(key));
}

} // namespace

SettingsPresenter::SettingsPresenter(std::shared_ptr<SettingsInteractorInput> interactor,
                                     std::shared_ptr<SettingsWireframe> wireframe,
                                     std::shared_ptr<SettingsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void SettingsPresenter::setUserInterface(SettingsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void SettingsPresenter::viewDidSetup()
{
    if (SettingsViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
    // The load is started first, but its profile comes back in a block queued for the main thread,
    // so this call resets the rows and sets the chart periods before profileLoaded updates them.
    interactor_->loadUserProfile();
    dataSource_->reset();
    dataSource_->setupChartPeriods(storedPeriod(kChartPeriodKey), storedPeriod(kPairsChartPeriodKey));
}

void SettingsPresenter::backSelected()
{
    wireframe_->close(true);
}

void SettingsPresenter::setModuleDelegate(std::weak_ptr<SettingsModuleDelegate> delegate)
{
    moduleDelegate_ = std::move(delegate);
}

void SettingsPresenter::openNotificationSettings()
{
    interactor_->openNotificationSettings();
}

void SettingsPresenter::logout()
{
    if (SettingsViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
    std::weak_ptr<SettingsPresenter> weakSelf = weak_from_this();
    interactor_->logout().subscribe(
        [weakSelf](Unit) {
            // Cleared before the presenter is locked, so the badge goes to 0 even when the screen
            // is gone by the time the logout succeeds.
            ui::Application::shared()->setApplicationIconBadgeNumber(0);
            auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            if (SettingsViewInterface* view = self->userInterface_.get()) {
                view->showLoading(false);
            }
            // The delegate hears of the logout before the screen is popped; the locked self keeps
            // the presenter alive through both calls.
            if (auto delegate = self->moduleDelegate_.lock()) {
                delegate->settingsModuleDidLogout();
            }
            self->backSelected();
        },
        [weakSelf](ErrorBuilder error) {
            auto self = weakSelf.lock();
            if (SettingsViewInterface* view = self ? self->userInterface_.get() : nullptr) {
                view->showLoading(false);
                view->showError(error);
            }
        });
}

void SettingsPresenter::profileLoaded(const UserProfileDomainModel& profile,
                                      UserNotificationCenter::AuthorizationStatus status)
{
    if (SettingsViewInterface* view = userInterface_.get()) {
        // Set only when a profile arrives: profileMissing and requestFailed stop the loading state
        // without it.
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
    dataSource_->update(profile, status);
}

void SettingsPresenter::profileMissing()
{
    if (SettingsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
    }
}

void SettingsPresenter::phoneNumberSaved()
{
    if (SettingsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        // The confirmation goes through the same view call as the failures, with the success text
        // as its argument.
        view->showError(L10n::traderPhoneAlertSuccessMessage());
    }
}

void SettingsPresenter::requestFailed(const ShowErrorArgument& error)
{
    if (SettingsViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void SettingsPresenter::saveTraderPhoneNumber(const QString& phone)
{
    interactor_->saveTraderPhoneNumber(phone);
}

void SettingsPresenter::alertsNotificationToggled(bool enabled)
{
    interactor_->setAlertsNotificationEnabled(enabled);
}

void SettingsPresenter::logoutSelected()
{
    // Without a view there is nothing to ask for confirmation, so no logout is started.
    SettingsViewInterface* view = userInterface_.get();
    if (!view) {
        return;
    }
    std::weak_ptr<SettingsPresenter> weakSelf = weak_from_this();
    view->showLogoutAlert([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->logout();
        }
    });
}

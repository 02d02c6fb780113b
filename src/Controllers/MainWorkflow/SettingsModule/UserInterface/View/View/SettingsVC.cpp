/*
 * Runs the settings screen: it wires the table's controller to the view, forwards back taps and
 * set-up requests to the event handler, and shows the logout question. The handler is asked to set
 * up on loading and again on each activation of the application, so its viewDidSetup() has to bear
 * repeated calls. Each call to the handler is skipped while none is set. The callbacks given to
 * the button and the activity service hold the screen weakly, so one that fires late does nothing.
 */
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsVC.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsModuleInterface.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsController.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsView.h"
#include "L10n.h"
#include "Library/BaseModule/AddBackButton.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/UI/Extensions/PreviousViewController.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Label.h"

// Members are initialised in declaration order, and contentView_ is declared before controller_,
// which needs its table here. Swapping the two declarations would read an unset pointer.
SettingsVC::SettingsVC(std::unique_ptr<VyxErrorsHandler> errorHandler,
                       std::unique_ptr<AppActivityService> appActivityService)
    : ModuleVC(std::move(errorHandler))
    , appActivityService_(std::move(appActivityService))
    , contentView_(new SettingsView())
    , controller_(std::make_unique<SettingsController>(contentView_->tableView()))
{
    // The screen is passed twice: as the delegate to call, and as the QObject whose destruction
    // the controller can notice.
    controller_->setDelegate(this, this);
}

SettingsVC::~SettingsVC()
{
    // No set-up after the screen is gone; the table goes with the view, its manager first.
    appActivityService_.reset();
    controller_.reset();
    // A loaded view was handed over in loadView(); one that never got that far still belongs to
    // this class.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void SettingsVC::loadView()
{
    setView(contentView_);
}

void SettingsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::settingsNavigationTitle());
    const ui::ViewController* previous = previousViewController(*this);
    // No page below gives no title at all, which is distinct from an empty one.
    const std::optional<QString> backTitle = previous ? std::optional<QString>(previous->title()) : std::nullopt;
    backButton_ = addBackButton(navigationItem(), backTitle, [weakSelf = QPointer<SettingsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->backSelected();
        }
    });
    appActivityService_->setOnDidBecomeActive([weakSelf = QPointer<SettingsVC>(this)] {
        if (weakSelf && weakSelf->eventHandler) {
            weakSelf->eventHandler->viewDidSetup();
        }
    });
}

void SettingsVC::didMove(ui::ViewController* parent)
{
    BaseVC::didMove(parent);
    // A push loads the view before the screen joins the stack: the page below is known only now.
    if (parent) {
        updateBackButtonTitle();
    }
}

void SettingsVC::updateBackButtonTitle()
{
    const ui::ViewController* previous = previousViewController(*this);
    // The button is still null if the screen joins a stack before its view has loaded.
    if (backButton_ && previous && previous != this) {
        backButton_->textLabel()->setText(previous->title());
        // Setting the text does not resize the button, so it is fitted to the new title here.
        backButton_->resize(backButton_->sizeHint());
    }
}

void SettingsVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets().bottom());
}

void SettingsVC::showLogoutAlert(std::function<void()> completion)
{
    auto* alert = new ui::AlertController(L10n::settingsLogoutAlertTitle(), std::nullopt);
    alert->addAction(
        ui::AlertAction(AlertManager::title(AlertManager::AlertButton::no), ui::AlertAction::Style::Default));
    // Only this answer carries a handler; "no" has none, so the completion is dropped unrun.
    alert->addAction(ui::AlertAction(AlertManager::title(AlertManager::AlertButton::yes),
                                     ui::AlertAction::Style::Cancel,
                                     [completion = std::move(completion)](const ui::AlertAction&) {
                                         if (completion) {
                                             completion();
                                         }
                                     }));
    AlertManager::present(alert);
}

void SettingsVC::notificationsDisabledRowTapped()
{
    if (eventHandler) {
        eventHandler->openNotificationSettings();
    }
}

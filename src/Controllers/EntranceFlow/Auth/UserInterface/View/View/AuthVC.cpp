/*
 * Stands between the login view and the presenter: taps go from the view to eventHandler, and
 * states come from the presenter to the view. It also listens for the application becoming active
 * and, in the confirm state, acts as if the confirm button had been tapped. A missing eventHandler
 * turns the taps into no-ops.
 */
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"

#include "Controllers/EntranceFlow/Auth/ApplicationLogic/AuthModuleInterface.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Widgets/AlertController.h"

#include <L10n.h>

AuthVC::AuthVC(std::unique_ptr<AppActivityService> appActivityService, std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC<AuthViewInterface>(std::move(errorHandler))
    , appActivityService_(std::move(appActivityService))
    , contentView_(new AuthView())
{
    // The view exists from construction, so a state set before the screen is loaded already has a
    // view to go to.
    contentView_->setDelegate(this);
}

AuthVC::~AuthVC()
{
    // Never installed as the view: it is still ours.
    if (contentView_ && !isViewLoaded())
        delete contentView_;
}

void AuthVC::loadView()
{
    setView(contentView_);
}

void AuthVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler)
        eventHandler->viewDidSetup();
    // QPointer becomes null when the controller is deleted, so a late activation returns early
    // instead of using a dead object.
    QPointer<AuthVC> weakSelf(this);
    appActivityService_->setOnDidBecomeActive([weakSelf] {
        // The state is looked up at each activation, so this one block stays right as the view
        // moves between login and confirm.
        if (!weakSelf || !weakSelf->contentView_ || !weakSelf->contentView_->authState().isConfirm())
            return;
        if (weakSelf->eventHandler)
            weakSelf->eventHandler->confirm();
    });
}

void AuthVC::setState(const AuthState& state)
{
    if (contentView_)
        contentView_->setAuthState(state);
}

void AuthVC::didTapClose()
{
    if (eventHandler)
        eventHandler->backSelected();
}

void AuthVC::didTapLogin(const QString& email)
{
    if (eventHandler)
        eventHandler->login(email);
}

void AuthVC::didTapConfirm()
{
    if (eventHandler)
        eventHandler->confirm();
}

void AuthVC::showEmailConfirmationAlert()
{
    auto* alert = new ui::AlertController(L10n::authConfirmEmailTitle(), std::nullopt,
                                          ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction(L10n::ok(), ui::AlertAction::Style::Default));
    present(alert, true);
    // An alert that was not presented has no presenting controller and no other owner here, so it
    // would leak.
    if (alert->presentingViewController() == nullptr)
        delete alert; // refused: this screen is not on top
}

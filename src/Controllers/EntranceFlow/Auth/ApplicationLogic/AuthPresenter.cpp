/*
 * Runs the login screen: a request goes to the interactor with the loading state on, and its
 * outcome, didLogin() or didFail(), turns that state off. Status 2 closes the screen and then
 * completes the authorization; any other status shows the confirm state, and confirm() asks again
 * with the stored address. The view is looked up anew at each step, since it is not owned here.
 */
#include "Controllers/EntranceFlow/Auth/ApplicationLogic/AuthPresenter.h"

#include "Controllers/EntranceFlow/Auth/ApplicationLogic/Interactor/AuthInteractorInput.h"
#include "Controllers/EntranceFlow/Auth/AuthWireframe.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthViewInterface.h"
#include "Library/BaseModule/ShowErrorArgument.h"
#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Platform/Core/UserDefaults.h"

namespace {

constexpr int kSubscriberRole = 2;

} // namespace

AuthPresenter::AuthPresenter(std::shared_ptr<AuthInteractorInput> interactor, std::unique_ptr<AuthWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

void AuthPresenter::setUserInterface(AuthViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

AuthPresenter::~AuthPresenter() = default;

void AuthPresenter::viewDidSetup()
{
    // A missing connection is then told by its alert, never by the no-connection view.
    if (AuthViewInterface* view = userInterface_.get())
        view->setDataLoadedOnce(true);
}

void AuthPresenter::backSelected()
{
    // The caller's block runs before the screen is told to close, so it must not count on the
    // screen being gone.
    if (onBackSelectedBlock_)
        onBackSelectedBlock_();
    wireframe_->close(true);
}

void AuthPresenter::login(const QString& email)
{
    // The loading state goes on before the request, so that even an answer given within the call
    // leaves it off.
    if (AuthViewInterface* view = userInterface_.get())
        view->showLoading(true);
    interactor_->login(email);
}

void AuthPresenter::confirm()
{
    if (AuthViewInterface* view = userInterface_.get())
        view->showLoading(true);
    interactor_->loginWithStoredEmail();
}

void AuthPresenter::didLogin(int status, const std::optional<QString>& email)
{
    if (AuthViewInterface* view = userInterface_.get())
        view->showLoading(false);
    if (status == kSubscriberRole) {
        // The caller's action runs once the screen is gone, by then with this presenter: the
        // completion keeps the interactor.
        std::shared_ptr<AuthInteractorInput> interactor = interactor_;
        wireframe_->close(true, [interactor] { interactor->completeAuthorization(); });
        return;
    }
    // A status of 0, for instance, ends here: the screen stays open in the confirm state with the
    // address it was given.
    if (AuthViewInterface* view = userInterface_.get())
        view->setState(AuthState::confirm(email));
}

void AuthPresenter::didFail(const ErrorBuilder& error)
{
    // Every failed attempt made offline shows the no-internet alert again.
    UserDefaults::standard().setBool(QString::fromLatin1(VyxErrorsHandlerImpl::kNoInternetAlertKey), false);
    AuthViewInterface* view = userInterface_.get();
    // The alert key above is reset even when the view is gone; the rest needs the view.
    if (!view)
        return;
    view->showLoading(false);
    view->showError(ShowErrorArgument(error));
}

/*
 * Offers two actions in place of a login form and closes the screen through the controller that
 * presented it.
 */
#include "Controllers/EntranceFlow/Auth/AuthVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"

AuthVC::AuthVC(std::unique_ptr<VyxErrorsHandler> errorHandler, std::function<void()> onAuthorized,
               std::function<void()> onClose)
    : PlaceholderVC(QString::fromLatin1(kModuleName), std::move(errorHandler))
    , onAuthorized_(std::move(onAuthorized))
    , onClose_(std::move(onClose))
{
    addAction(QStringLiteral("Log in"), [this] { loginSucceeded(); });
    addAction(QStringLiteral("Close"), [this] { closeSelected(); });
}

void AuthVC::loginSucceeded()
{
    // Passed as the dismissal's completion, and copied, so the member keeps its action.
    dismissSelf(onAuthorized_);
}

void AuthVC::closeSelected()
{
    if (onClose_)
        onClose_();
    dismissSelf({});
}

void AuthVC::dismissSelf(std::function<void()> completion)
{
    // With no presenting controller nothing is dismissed and the completion is dropped.
    if (ui::ViewController* presenting = presentingViewController())
        presenting->dismiss(true, std::move(completion));
}

/*
 * Builds alerts and puts them on screen through one exit, present(), which either hands the alert
 * to a presenter or deletes it. The error variants differ only in which text becomes the title and
 * which the message, and share showOkAlert(); confirm() builds its two-button alert itself. No
 * state is kept between calls, so whatever must run after a tap travels inside the alert's action
 * handlers.
 */
#include "Library/BaseModule/AlertManager.h"

#include "Library/BaseModule/TopMostViewController.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Platform/Widgets/AlertController.h"

#include <L10n.h>

#include <optional>

QString AlertManager::title(AlertButton button)
{
    switch (button) {
    case AlertButton::ok: return L10n::ok();
    case AlertButton::confirm: return L10n::confirm();
    case AlertButton::done: return L10n::done();
    case AlertButton::cancel: return L10n::cancel();
    case AlertButton::delete_: return L10n::delete_();
    case AlertButton::retry: return L10n::retry();
    case AlertButton::call: return L10n::call();
    case AlertButton::yes: return L10n::yes().toUpper();
    case AlertButton::no: return L10n::no().toUpper();
    case AlertButton::settings: return L10n::errorNoInternetButtonSettings();
    case AlertButton::stayOffline: return L10n::errorNoInternetButtonStayOffline();
    }
    // Reached only with a value outside the enumeration; leaving out a default case lets the
    // compiler warn when a new button kind has no title.
    return {};
}

// Takes over the alert whatever the outcome: after false it is already deleted, so the caller must
// not touch the pointer again.
bool AlertManager::present(ui::AlertController* alert, ui::ViewController* from)
{
    ui::ViewController* presenter = from ? from : keyWindowTopMostViewController();
    // The check covers a presenter passed in as well as one that was looked up.
    if (!presenter || qobject_cast<ui::AlertController*>(presenter)) {
        delete alert;
        return false;
    }
    presenter->present(alert, true);
    // A presenter that is not on screen refuses; the alert is then nobody's.
    if (presenter->presentedViewController() != alert) {
        delete alert;
        return false;
    }
    return true;
}

bool AlertManager::confirm(const QString& question, const ConfirmationAction& first, const ConfirmationAction& second,
                           std::function<void()> onConfirm, ui::ViewController* from)
{
    auto* alert = new ui::AlertController(question, std::nullopt);
    for (const ConfirmationAction& action : { first, second }) {
        std::function<void(const ui::AlertAction&)> handler;
        if (action.confirms) {
            // The closure holds its own copy of onConfirm, because the tap comes after confirm()
            // has returned.
            handler = [onConfirm](const ui::AlertAction&) {
                if (onConfirm)
                    onConfirm();
            };
        }
        alert->addAction(ui::AlertAction(AlertManager::title(action.button), action.style, std::move(handler)));
    }
    return present(alert, from);
}

// The completion runs only from the button's handler, so an alert that present() drops never runs
// it.
void AlertManager::showOkAlert(const QString& title, const QString& message, ui::ViewController* from,
                               std::function<void()> completion)
{
    // An empty message becomes nullopt, so showError(), which passes {}, gets an alert with a
    // title alone.
    auto* alert = new ui::AlertController(title, message.isEmpty() ? std::nullopt : std::optional<QString>(message));
    alert->addAction(ui::AlertAction(AlertManager::title(AlertButton::ok), ui::AlertAction::Style::Cancel,
                                     [completion](const ui::AlertAction&) {
                                         if (completion)
                                             completion();
                                     }));
    present(alert, from);
}

void AlertManager::showError(const ErrorBuilder& error, ui::ViewController* from, std::function<void()> completion)
{
    showOkAlert(error.localizedDescription(), {}, from, std::move(completion));
}

void AlertManager::showGenericError(const ErrorBuilder& error, ui::ViewController* from,
                                    std::function<void()> completion)
{
    showOkAlert(L10n::errorTitle(), error.localizedDescription(), from, std::move(completion));
}

void AlertManager::showConnectionError(const ErrorBuilder& error, ui::ViewController* from,
                                       std::function<void()> completion)
{
    showOkAlert(L10n::connectionErrorTitle(), error.localizedDescription(), from, std::move(completion));
}

void AlertManager::showNoInternetAlert(const ErrorBuilder& error, ui::ViewController* from)
{
    showOkAlert(error.localizedDescription(), L10n::errorNoInternetText(), from, {});
}

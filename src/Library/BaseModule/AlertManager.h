#pragma once

#include "Platform/Widgets/AlertAction.h"

#include <QString>

#include <functional>

class ErrorBuilder;

namespace ui {
class AlertController;
class ViewController;
} // namespace ui

// Builds and presents the application's alerts. Every alert has one cancel-style "OK" button that
// closes it and then runs the completion. Without a presenter the alert goes on the top-most
// controller of the key window; when the presenter is itself an alert, the new alert is dropped.
class AlertManager
{
public:
    AlertManager() = delete;

    enum class AlertButton { ok, confirm, done, cancel, delete_, retry, call, yes, no, settings, stayOffline };

    // The localized title of a button kind ("yes" and "no" upper-cased).
    static QString title(AlertButton button);

    // Titled with the error's description, no message.
    static void showError(const ErrorBuilder& error, ui::ViewController* from = nullptr,
                          std::function<void()> completion = {});
    // Titled "Error", the error's description as message.
    static void showGenericError(const ErrorBuilder& error, ui::ViewController* from = nullptr,
                                 std::function<void()> completion = {});
    // Titled "Connection error", the error's description as message.
    static void showConnectionError(const ErrorBuilder& error, ui::ViewController* from = nullptr,
                                    std::function<void()> completion = {});
    // Titled with the error's description, the no-internet text as message.
    static void showNoInternetAlert(const ErrorBuilder& error, ui::ViewController* from = nullptr);

    // One action of a confirmation: its button, its style, and whether it is the one that runs
    // the confirmed step.
    struct ConfirmationAction {
        AlertButton button;
        ui::AlertAction::Style style;
        bool confirms = false;
    };

    // Asks a question: the question as title, no message, the two actions in this order. Only an
    // action that confirms runs `onConfirm`; the other just closes the alert. Presented like
    // present() (nothing when an alert is on top); whether it was presented.
    static bool confirm(const QString& question, const ConfirmationAction& first, const ConfirmationAction& second,
                        std::function<void()> onConfirm, ui::ViewController* from = nullptr);

    // Presents an alert animated on the presenter (or the key window's top-most controller) unless
    // that is an alert itself; then the alert is deleted. Whether it was presented.
    static bool present(ui::AlertController* alert, ui::ViewController* from = nullptr);

private:
    static void showOkAlert(const QString& title, const QString& message, ui::ViewController* from,
                            std::function<void()> completion);
};

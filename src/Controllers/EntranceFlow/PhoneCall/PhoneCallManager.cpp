/*
 * Finds a number for the trader and opens it as a tel link. The keychain is asked first, then the
 * user's profile from the service, and last the user through a prompt. A number from any of the
 * three goes to call, which stores it if it is new and opens the link. The profile request and the
 * prompt's buttons hold the manager weakly, so they start no call once it is gone.
 */
#include "Controllers/EntranceFlow/PhoneCall/PhoneCallManager.h"

#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Library/Extensions/TextFieldConfig.h"
#include "Library/Logger/Logger.h"
#include "Library/UI/Extensions/TextFieldConfiguration.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"

#include <L10n.h>

#include <QUrl>

#include <cstdio>

namespace {

QString phoneKey()
{
    return QString::fromLatin1(StoredSettings::kPhoneKey);
}

// Failures the user is not told about go to the standard output, never to the log.
void printLine(const QString& text)
{
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // for fputs. The flush makes the line appear at once even when the output is buffered.
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

// The controller the prompt and its alerts go on, or null (logged) without a key window or root.
ui::ViewController* presenter()
{
    ui::ViewController* top = keyWindowTopMostViewController();
    if (!top) {
        Logger::log(QStringLiteral("Trader call: no key window or root controller to present on"),
                    Logger::LogType::default_, Logger::Level::warning);
    }
    return top;
}

// With nothing to present on, the error is not shown and only presenter's warning is logged.
void showInvalidPhoneNumber(const ErrorBuilder& error)
{
    if (ui::ViewController* top = presenter())
        AlertManager::showError(error, top);
}

} // namespace

PhoneCallManager& PhoneCallManager::shared()
{
    // Made once, safely from any thread; held shared so that its requests can hold it weakly.
    static const std::shared_ptr<PhoneCallManager> instance = std::make_shared<PhoneCallManager>(
        UserServiceFactoryImpl().makeUserContentService(), PhoneNumberValidator());
    return *instance;
}

PhoneCallManager::PhoneCallManager(std::unique_ptr<UserContentService> contentService,
                                   PhoneNumberValidator phoneNumberValidator)
    : contentService_(std::move(contentService))
    , phoneNumberValidator_(std::move(phoneNumberValidator))
{
}

PhoneCallManager::~PhoneCallManager() = default;

void PhoneCallManager::callTrader()
{
    // There are three cases: a stored number is called, an entry that is present but empty goes
    // straight to the prompt, and only a missing entry asks the service for the profile.
    if (const std::optional<QString> stored = Keychain::shared().get(phoneKey())) {
        if (stored->isEmpty())
            promptPhoneNumber();
        else
            call(*stored);
        return;
    }
    // weak_from_this gives a usable pointer only when a shared_ptr owns the manager, as in
    // shared(); otherwise lock would return null and the reply would be ignored.
    std::weak_ptr<PhoneCallManager> weakSelf = weak_from_this();
    contentService_->loadUserProfile().subscribe(
        [weakSelf](std::optional<UserProfileDomainModel> profile) {
            const std::shared_ptr<PhoneCallManager> self = weakSelf.lock();
            if (!self)
                return;
            // No profile, a profile without a number and an empty number all end in the prompt.
            const std::optional<QString> number = profile ? profile->traderPhoneNumber : std::nullopt;
            if (number && !number->isEmpty())
                self->call(*number);
            else
                self->promptPhoneNumber();
        },
        [weakSelf](ErrorBuilder error) {
            // The error is printed even when the manager is gone; the prompt needs it alive.
            printLine(error.localizedDescription());
            if (const std::shared_ptr<PhoneCallManager> self = weakSelf.lock())
                self->promptPhoneNumber();
        });
}

void PhoneCallManager::promptPhoneNumber()
{
    // Looked up before the alert is made, so an early return leaves nothing to free.
    ui::ViewController* top = presenter();
    if (!top)
        return;
    auto* alert = new ui::AlertController(std::nullopt, L10n::traderPhoneAlertMessage());
    // The field's text as it is when a button closes the alert.
    auto text = std::make_shared<QString>();
    // The field's listener and the button handlers share this one string, so the handlers need no
    // pointer to the field. It starts empty, so pressing call without typing reaches
    // callFromPrompt with an empty text.
    alert->addTextField([text](ui::TextField* field) {
        configure(*field,
                  TextFieldConfig(QString(), TextFieldConfig::KeyboardType::phonePad, kMaxPhoneNumberLength,
                                  &TextFieldConfig::phoneInputFilter));
        // The field is also the connection's context, so the connection ends with it.
        QObject::connect(field, &QLineEdit::textChanged, field, [text](const QString& now) { *text = now; });
    });
    std::weak_ptr<PhoneCallManager> weakSelf = weak_from_this();
    const auto handler = [weakSelf, text](const ui::AlertAction& action) {
        // Both buttons use this handler; cancel has the Cancel style and stops here.
        if (action.style() != ui::AlertAction::Style::Default)
            return;
        if (const std::shared_ptr<PhoneCallManager> self = weakSelf.lock())
            self->callFromPrompt(*text);
    };
    alert->addAction(ui::AlertAction(AlertManager::title(AlertManager::AlertButton::call),
                                     ui::AlertAction::Style::Default, handler));
    alert->addAction(ui::AlertAction(AlertManager::title(AlertManager::AlertButton::cancel),
                                     ui::AlertAction::Style::Cancel, handler));
    AlertManager::present(alert, top);
}

// Typed text is validated here because call checks only that the link is valid. A rejected text
// shows an error and ends the attempt, and the prompt is not opened again.
void PhoneCallManager::callFromPrompt(const QString& text)
{
    if (text.isEmpty()) {
        showInvalidPhoneNumber(ErrorBuilder(K::ErrorsConstant::invalidPhoneNumber));
        return;
    }
    if (const std::optional<ErrorBuilder> invalid = phoneNumberValidator_.validate(text)) {
        showInvalidPhoneNumber(*invalid);
        return;
    }
    call(text);
}

void PhoneCallManager::call(const QString& number)
{
    // Strict mode rejects malformed text instead of repairing it: "+1555" becomes "tel:+1555",
    // while "+1 555" is invalid because of its space. Returning here, before the keychain is
    // touched, keeps such a number from replacing the stored one.
    const QUrl url(QStringLiteral("tel:") + number, QUrl::StrictMode);
    if (!url.isValid())
        return;
    // A missing entry compares as different from any number, so a first number is saved too. With
    // "100" stored, calling "100" skips the save, while "200" replaces it and is sent to the
    // service.
    if (Keychain::shared().get(phoneKey()) != number) {
        // The number is the stored one from now on, before the service has confirmed it.
        Keychain::shared().set(phoneKey(), number);
        // A save that succeeds says nothing: the log holds the request and the service's answer.
        contentService_->saveTraderPhoneNumber(number).subscribe(
            [](QJsonValue) {}, [](ErrorBuilder error) { printLine(error.localizedDescription()); });
    }
    // The link is opened without waiting for the service's answer, so a failed save does not stop
    // the call.
    ui::Application::shared()->open(url);
}

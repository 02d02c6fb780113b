#pragma once

#include <QFlags>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The user-notification permission: asking the user to allow notifications and reading the
// current answer. Completions run on the centre's own queue (a worker thread), never on the
// caller's thread; callers that touch the interface move to the main thread themselves.
class UserNotificationCenter
{
public:
    enum class AuthorizationOption {
        badge = 1,
        sound = 2,
        alert = 4,
    };
    Q_DECLARE_FLAGS(AuthorizationOptions, AuthorizationOption)

    // The platform's statuses with their raw values.
    enum class AuthorizationStatus {
        notDetermined = 0,
        denied = 1,
        authorized = 2,
        provisional = 3,
        ephemeral = 4,
    };

    struct NotificationSettings {
        AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
    };

    // granted, and an error text when the request could not be made.
    using AuthorizationCompletion = std::function<void(bool granted, std::optional<QString> error)>;
    using SettingsCompletion = std::function<void(NotificationSettings settings)>;

    virtual ~UserNotificationCenter() = default;

    virtual void requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion) = 0;
    virtual void getNotificationSettings(SettingsCompletion completion) = 0;

    // The process-wide centre; a Linux centre until another is installed.
    static UserNotificationCenter& current();
    static void setCurrent(std::shared_ptr<UserNotificationCenter> center);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UserNotificationCenter::AuthorizationOptions)

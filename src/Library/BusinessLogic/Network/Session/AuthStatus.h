#pragma once

#include <QString>

#include <optional>

// The user status, stored by its raw text. Only `subscriber` opens the login gate.
enum class AuthStatus {
    notRegistered,
    notConfirmed,
    subscriber,
};

// "NotRegistered", "NotConfirmed", "Subscriber".
QString authStatusRawValue(AuthStatus status);
// The case with exactly that raw text; no value for any other text.
std::optional<AuthStatus> authStatusFromRawValue(const QString& raw);
// The status a token reply's role text stands for: "NotRegistered" and "Subscriber" as they are,
// every other text (also "NotConfirmed" and unknown roles) `notConfirmed`.
AuthStatus authStatusFromRole(const QString& role);

/*
 * Converts the user status between enum, stored text and role text. The switch is the one table,
 * and the reverse lookup searches it, so both directions agree.
 */
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"

QString authStatusRawValue(AuthStatus status)
{
    switch (status) {
    case AuthStatus::notRegistered: return QStringLiteral("NotRegistered");
    case AuthStatus::notConfirmed: return QStringLiteral("NotConfirmed");
    case AuthStatus::subscriber: return QStringLiteral("Subscriber");
    }
    return QStringLiteral("NotConfirmed");
}

std::optional<AuthStatus> authStatusFromRawValue(const QString& raw)
{
    // A new enumerator must be added to this list too, or its text is not found.
    for (AuthStatus status : { AuthStatus::notRegistered, AuthStatus::notConfirmed, AuthStatus::subscriber }) {
        if (authStatusRawValue(status) == raw) {
            return status;
        }
    }
    return std::nullopt;
}

AuthStatus authStatusFromRole(const QString& role)
{
    const std::optional<AuthStatus> status = authStatusFromRawValue(role);
    // An empty optional equals neither case, so *status is read only when a value exists.
    return status == AuthStatus::notRegistered || status == AuthStatus::subscriber ? *status : AuthStatus::notConfirmed;
}

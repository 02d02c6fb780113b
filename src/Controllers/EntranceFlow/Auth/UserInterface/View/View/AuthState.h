#pragma once

#include <QString>

#include <optional>

// What the login screen asks for: an address to log in with, or the confirmation of the address
// it carries (none when the service's reply cleared the stored one).
class AuthState
{
public:
    enum class Kind { login, confirm };

    static AuthState login() { return AuthState(Kind::login, std::nullopt); }
    static AuthState confirm(std::optional<QString> email) { return AuthState(Kind::confirm, std::move(email)); }

    Kind kind() const { return kind_; }
    bool isConfirm() const { return kind_ == Kind::confirm; }
    const std::optional<QString>& email() const { return email_; }

private:
    AuthState(Kind kind, std::optional<QString> email)
        : kind_(kind)
        , email_(std::move(email))
    {
    }

    Kind kind_;
    std::optional<QString> email_;
};

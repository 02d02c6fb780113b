#pragma once

#include <QString>

class AuthInteractorInput
{
public:
    virtual ~AuthInteractorInput() = default;

    // Validates the address, stores it and asks the service for a token.
    virtual void login(const QString& email) = 0;
    // Asks the service for a token with the stored address (the empty text when there is none),
    // without validation.
    virtual void loginWithStoredEmail() = 0;
    // Runs the caller's after-login action, when there is one.
    virtual void completeAuthorization() = 0;
};

#pragma once

#include <QString>

#include <optional>

class ErrorBuilder;

class AuthInteractorOutput
{
public:
    virtual ~AuthInteractorOutput() = default;

    // The role index (0 "NotRegistered", 1 "NotConfirmed", 2 "Subscriber") and the stored address
    // as it is after the reply.
    virtual void didLogin(int status, const std::optional<QString>& email) = 0;
    virtual void didFail(const ErrorBuilder& error) = 0;
};

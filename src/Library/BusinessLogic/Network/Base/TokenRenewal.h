#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

#include <functional>
#include <optional>

// Gets the transport a new access token: when a request needs a token and none is stored, and
// after a 401. The session supplies the implementation; the transport holds it and asks it
// only on the main thread.
class TokenRenewal
{
public:
    // One renewal outcome: success carrying the new token, or failure carrying an error.
    struct Outcome {
        QString token;
        std::optional<ErrorBuilder> error;

        bool succeeded() const { return !error.has_value(); }
    };
    using Completion = std::function<void(const Outcome&)>;

    virtual ~TokenRenewal() = default;

    // Starts a renewal or joins the one in flight. The completion is called exactly once, on the
    // main thread, with the outcome of the token request it joined.
    virtual void refreshToken(Completion completion) = 0;
};

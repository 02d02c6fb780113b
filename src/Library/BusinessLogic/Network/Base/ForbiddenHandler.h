#pragma once

#include "Library/BusinessLogic/Network/Base/RequestResult.h"

#include <functional>

// Takes over a request that the service refused with HTTP 403 (the session is no longer
// valid). The application layer supplies the implementation, which asks the user to sign in
// again; it calls the completion at most once, with the retry outcome, after a successful login,
// and may leave it uncalled when no login follows. Called on the main thread only.
class ForbiddenHandler
{
public:
    using Completion = std::function<void(K::RequestResult)>;

    virtual ~ForbiddenHandler() = default;
    virtual void handle(Completion completion) = 0;
};

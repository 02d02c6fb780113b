/*
 * Forwards a renewal request to AuthorizationHandler, moving the completion on without keeping it.
 */
#include "Library/BusinessLogic/Network/Session/SessionTokenRenewal.h"

#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"

void SessionTokenRenewal::refreshToken(Completion completion)
{
    AuthorizationHandler::refreshToken(std::move(completion));
}

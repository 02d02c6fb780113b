#pragma once

#include "Library/BusinessLogic/Network/Base/TokenRenewal.h"

// The transport's token renewal by the session: every renewal goes through AuthorizationHandler,
// so all transports that hold one share its one renewal in flight and store the new token the
// same way. Holds no state.
class SessionTokenRenewal : public TokenRenewal
{
public:
    void refreshToken(Completion completion) override;
};

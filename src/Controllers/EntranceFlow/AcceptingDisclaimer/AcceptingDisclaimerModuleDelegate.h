#pragma once

// Told by the disclaimer-acceptance module after it stored the acceptance.
class AcceptingDisclaimerModuleDelegate
{
public:
    virtual ~AcceptingDisclaimerModuleDelegate() = default;

    virtual void didAcceptDisclaimer() = 0;
};

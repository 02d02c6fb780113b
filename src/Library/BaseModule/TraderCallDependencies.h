#pragma once

#include <memory>

class AuthAssembly;

// What the trader call behind the login gate (callTraderAfterAuthorization) needs from the layers
// above the kit: a login builder and the shared phone-call manager. The composition root installs
// the one implementation at start; until then, and without one, the call does nothing.
class TraderCallDependencies
{
public:
    virtual ~TraderCallDependencies() = default;

    // A new login builder, over factories the implementation keeps alive.
    virtual std::unique_ptr<AuthAssembly> makeAuthAssembly() = 0;
    // PhoneCallManager::callTrader() of the shared manager.
    virtual void callTrader() = 0;

    // Main thread only.
    static void install(std::shared_ptr<TraderCallDependencies> dependencies);
    static std::shared_ptr<TraderCallDependencies> installed();
};

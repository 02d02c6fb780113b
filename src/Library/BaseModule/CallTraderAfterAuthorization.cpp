/*
 * Starts the trader call behind an authorization gate built for this one request, or logs a
 * warning and does nothing when no dependencies are installed.
 */
#include "Library/BaseModule/CallTraderAfterAuthorization.h"

#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/TraderCallDependencies.h"
#include "Library/Logger/Logger.h"

void callTraderAfterAuthorization(ui::ViewController* controller)
{
    const std::shared_ptr<TraderCallDependencies> dependencies = TraderCallDependencies::installed();
    if (!dependencies) {
        Logger::log(QStringLiteral("Trader call: not available in this process"), Logger::LogType::default_,
                    Logger::Level::warning);
        return;
    }
    RequiredAuthorizationWireframeImpl gate(dependencies->makeAuthAssembly());
    // Held weakly so that a waiting login does not keep the dependencies alive; if they are gone
    // by then, the call is skipped.
    std::weak_ptr<TraderCallDependencies> weakDependencies = dependencies;
    gate.performAuthorized(controller, [weakDependencies] {
        if (const std::shared_ptr<TraderCallDependencies> installed = weakDependencies.lock())
            installed->callTrader();
    });
}

#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"

// Builds the share list over the service factory's services and a facade of its own on the
// price feed.
class UnderlyingsListAssemblyImpl : public BaseAssembly, public UnderlyingsListAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    UnderlyingsListModule buildModule(K::UnderlyingType type) override;

    static std::unique_ptr<SocketsFacade> makeSocketsFacade();
};

#pragma once

#include "Controllers/MainWorkflow/FundsList/FundsListAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"

// Builds a fund list over the service factory's services and a facade of its own on the price
// feed.
class FundsListAssemblyImpl : public BaseAssembly, public FundsListAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    FundsListModule buildModule(K::FundType type) override;

    static std::unique_ptr<SocketsFacade> makeSocketsFacade();
};

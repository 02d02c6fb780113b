#pragma once

#include "Controllers/MainWorkflow/Watchlist/WatchlistAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Makes the watchlist's roles and connects them: the interactor over the watchlist service with
// its own sockets facades and activity service, the view controller with its table driver and
// search field, the login gate, the wireframe, both data sources and the presenter. It keeps
// nothing of the module.
class WatchlistAssemblyImpl : public BaseAssembly, public WatchlistAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};

#pragma once

#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds one complete warrant details page per call: its services, interactor (with a facade of
// its own on the price feed), presenter, data source, wireframe with the login gate, and view
// controller; then sets the source type and the identifier, which records the "opened" event.
// Nothing loads before the view is set up.
class WarrantDetailsAssemblyImpl : public BaseAssembly, public WarrantDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;
    using WarrantDetailsAssembly::buildModule;

    ui::ViewController* buildModule(const QString& warrantId, K::Stats::SourceType sourceType) override;
};

#pragma once

#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds one complete mini-future details page per call: its two content services, its own
// activity service, the data provider (with a facade of its own on the price feed), the login gate
// and the page, which becomes the provider's handler. Nothing loads before the view is set up.
class MiniFutureDetailsAssemblyImpl : public BaseAssembly, public MiniFutureDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const QString& miniFutureId) override;
};

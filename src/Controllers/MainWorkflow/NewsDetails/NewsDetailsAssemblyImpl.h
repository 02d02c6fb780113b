/*
 * Implements the news page's assembly on top of BaseAssembly, whose constructors it takes over and
 * whose factories supply the parts.
 */
#pragma once

#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class NewsDetailsAssemblyImpl : public BaseAssembly, public NewsDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const Configure& configure) override;
};

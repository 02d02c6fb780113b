/*
 * Joins the list's building interface to the common assembly base, whose constructors it inherits
 * unchanged.
 */
#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class MiniFuturesAssemblyImpl : public BaseAssembly, public MiniFuturesAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    MiniFuturesModule buildModule() override;
};

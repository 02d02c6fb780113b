#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModule.h"

// Builds the mini-futures list; until the list exists, a placeholder screen with its name and the kind
// it was given. The caller owns the returned controller until it shows it.
class MiniFuturesAssembly
{
public:
    virtual ~MiniFuturesAssembly() = default;

    virtual MiniFuturesModule buildModule() = 0;
};

#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModule.h"

// Builds the warrants list; until the list exists, a placeholder screen with its name and the kind
// it was given. The caller owns the returned controller until it shows it.
class WarrantsAssembly
{
public:
    virtual ~WarrantsAssembly() = default;

    virtual WarrantsModule buildModule() = 0;
};

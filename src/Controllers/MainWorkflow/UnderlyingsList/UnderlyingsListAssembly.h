#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListModule.h"
#include "Library/Constants/ProductEnumerations.h"

// Builds the share list of one index.
class UnderlyingsListAssembly
{
public:
    virtual ~UnderlyingsListAssembly() = default;

    virtual UnderlyingsListModule buildModule(K::UnderlyingType type) = 0;
};

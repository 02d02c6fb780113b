#pragma once

#include "Controllers/MainWorkflow/FundsList/FundsListModule.h"
#include "Library/Constants/ProductEnumerations.h"

// Builds the list of the exchange-traded or of the mutual funds.
class FundsListAssembly
{
public:
    virtual ~FundsListAssembly() = default;

    virtual FundsListModule buildModule(K::FundType type) = 0;
};

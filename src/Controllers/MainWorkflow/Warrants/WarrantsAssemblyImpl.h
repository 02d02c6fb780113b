/*
 * Implements the warrants list's builder on top of BaseAssembly, which supplies the service
 * factory.
 */
#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class WarrantsAssemblyImpl : public BaseAssembly, public WarrantsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    WarrantsModule buildModule() override;
};

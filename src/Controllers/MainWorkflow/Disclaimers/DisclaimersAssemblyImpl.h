/*
 * Declares the concrete builder of the Disclaimers screen, which takes its constructors from the
 * shared assembly base.
 */
#pragma once

#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class DisclaimersAssemblyImpl : public BaseAssembly, public DisclaimersAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};

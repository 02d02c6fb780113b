/*
 * Declares the assembly that creates the tab bar with its wireframe, taking its constructors from
 * BaseAssembly.
 */
#pragma once

#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class TabBarAssemblyImpl : public BaseAssembly, public TabBarAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    TabBarVC* buildModule(ui::Window* window) override;
    TabBarVC* buildModule(ui::Window* window, DeferredWork later) override;
};

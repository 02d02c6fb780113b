/*
 * Joins the web module's assembly interface to the factory pair and the constructor it inherits
 * from BaseAssembly.
 */
#pragma once

#include "Controllers/MainWorkflow/Web/WebAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class WebAssemblyImpl : public BaseAssembly, public WebAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const std::function<void(WebModuleInterface&)>& configure) override;
};

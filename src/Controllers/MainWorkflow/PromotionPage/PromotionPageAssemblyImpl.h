#pragma once

#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class PromotionPageAssemblyImpl : public BaseAssembly, public PromotionPageAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const Configure& configure) override;
};

#pragma once

#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class MiniFuturesFilterAssemblyImpl : public BaseAssembly, public MiniFuturesFilterAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(std::weak_ptr<MiniFuturesFilterModuleDelegate> moduleDelegate,
                                    const std::optional<MiniFuturesFilterDomainModel>& filter,
                                    std::optional<K::MiniFutures::ModuleType> moduleType) override;
    ui::ViewController* buildModule(const Configure& configure) override;
};

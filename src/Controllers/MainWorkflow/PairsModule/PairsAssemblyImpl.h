#pragma once

#include "Controllers/MainWorkflow/PairsModule/PairsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

#include <memory>

class PairContentService;

// Builds a page of pairs over the content service of its type and a facade of its own on the
// price feed.
class PairsAssemblyImpl : public BaseAssembly, public PairsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(K::Pairs::ContentType type) override;

    static std::unique_ptr<PairContentService> makePairContentService(K::Pairs::ContentType type);
};

#pragma once

#include "Library/BusinessLogic/Services/Statistics/Stats.h"
#include "Library/Constants/StockDetails.h"

#include <optional>

namespace ui {
class ViewController;
}

// Builds the detail page of one product; `sourceType` says what opened it (a list, a push
// message). Without a module type the page has no product: it loads nothing and shows no pages
// (the developer menu's page). The caller owns the returned controller until it shows it.
class StockDetailsAssembly
{
public:
    virtual ~StockDetailsAssembly() = default;

    virtual ui::ViewController* buildModule(const std::optional<K::StockDetails::ModuleType>& moduleType,
                                            K::Stats::SourceType sourceType)
        = 0;
};

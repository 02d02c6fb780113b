#pragma once

#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

#include <QString>

// Until the detail pages exist: a placeholder page that names the product's kind, its identifier
// and what opened it.
class StockDetailsAssemblyImpl : public BaseAssembly, public StockDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const K::StockDetails::ModuleType& moduleType,
                                    K::Stats::SourceType sourceType) override;

    // What the placeholder page shows: "Product details: indexInfo 1001, pushNotification".
    static QString placeholderText(const K::StockDetails::ModuleType& moduleType, K::Stats::SourceType sourceType);
};

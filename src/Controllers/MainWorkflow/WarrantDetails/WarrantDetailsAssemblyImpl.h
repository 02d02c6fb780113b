#pragma once

#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Until the warrant details exist: a placeholder page that names the warrant and what opened it.
class WarrantDetailsAssemblyImpl : public BaseAssembly, public WarrantDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;
    using WarrantDetailsAssembly::buildModule;

    ui::ViewController* buildModule(const QString& warrantId, K::Stats::SourceType sourceType) override;

    // What the placeholder page shows: "Warrant details: 3001, pushNotification".
    static QString placeholderText(const QString& warrantId, K::Stats::SourceType sourceType);
};

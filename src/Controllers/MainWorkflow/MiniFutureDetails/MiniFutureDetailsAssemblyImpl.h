#pragma once

#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Until the mini-future details exist: a placeholder page that names the mini-future.
class MiniFutureDetailsAssemblyImpl : public BaseAssembly, public MiniFutureDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const QString& miniFutureId) override;

    // What the placeholder page shows: "Mini-future details: 200001".
    static QString placeholderText(const QString& miniFutureId);
};

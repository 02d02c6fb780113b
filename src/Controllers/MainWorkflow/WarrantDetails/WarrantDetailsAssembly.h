#pragma once

#include "Library/BusinessLogic/Services/Statistics/Stats.h"

#include <QString>

namespace ui {
class ViewController;
}

// Builds the detail page of one warrant; `sourceType` says what opened it (a list, a push
// message). The caller owns the returned controller until it shows it.
class WarrantDetailsAssembly
{
public:
    virtual ~WarrantDetailsAssembly() = default;

    ui::ViewController* buildModule(const QString& warrantId)
    {
        return buildModule(warrantId, K::Stats::SourceType::nonSpecified);
    }
    virtual ui::ViewController* buildModule(const QString& warrantId, K::Stats::SourceType sourceType) = 0;
};

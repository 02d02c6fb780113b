#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"

#include <QString>

#include <optional>

// The mini-futures list as its opener sets it up, before it shows the list.
class MiniFuturesModuleInput
{
public:
    virtual ~MiniFuturesModuleInput() = default;

    // The list's kind, given to its interactor and its data source; empty after building.
    virtual std::optional<K::MiniFutures::ModuleType> moduleType() const = 0;
    virtual void setModuleType(K::MiniFutures::ModuleType type) = 0;
    // The underlying whose mini-futures the list shows (underlying); empty after building.
    virtual std::optional<QString> productId() const = 0;
    virtual void setProductId(const QString& productId) = 0;
};

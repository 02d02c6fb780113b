#pragma once

#include "Controllers/ModuleBase/FilterFormController.h"

#include <memory>

// Drives the mini-futures filter's table from the data source's storage: the form's rows, the
// type being the direction.
class MiniFuturesFilterController : public FilterFormController
{
public:
    static constexpr int kAllMiniFuturesRowHeight = kShowAllRowHeight;

    using FilterFormController::FilterFormController;

    void attach(std::shared_ptr<ui::MemoryStorage> storage);
};

#pragma once

#include "Controllers/ModuleBase/FilterFormController.h"

#include <memory>

// Drives the warrants filter's table from the data source's storage: the form's rows and the
// categories, as measured on a spare category cell.
class FilterController : public FilterFormController
{
public:
    static constexpr int kAllWarrantsRowHeight = kShowAllRowHeight;

    using FilterFormController::FilterFormController;

    void attach(std::shared_ptr<ui::MemoryStorage> storage);
};

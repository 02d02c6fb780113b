#pragma once

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCellViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderViewModel.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListDataSource.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

#include <optional>

// The warrants list's rows: one row per warrant in the order received, under a header whose filter
// bar (none on the top-warrants list) shows the filter's text, which names the product except on a
// product's own list.
class WarrantsDataSource
    : public FilteredListDataSource<WarrantsCellViewModel, WarrantsHeaderViewModel, FilterDomainModel,
                                    K::Warrants::ModuleType, WarrantsDataSourceDelegate>
{
public:
    using FilteredListDataSource::FilteredListDataSource;

protected:
    WarrantsHeaderItem headerItem(const std::optional<FilterDomainModel>& filter) const override;
};

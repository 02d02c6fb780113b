/*
 * Builds the list's header from its module type and the current filter; without a filter the text
 * keeps its default value, and the top-warrants list hides the bar.
 */
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSource.h"

WarrantsHeaderItem WarrantsDataSource::headerItem(const std::optional<FilterDomainModel>& filter) const
{
    WarrantsHeaderItem item;
    if (filter) {
        item.filtersAttributedString = filter->attributedDescription(moduleType()
                                                                     == K::Warrants::ModuleType::productWarrants);
    }
    item.isFilterHidden = moduleType() == K::Warrants::ModuleType::topWarrants;
    return item;
}

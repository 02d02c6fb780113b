/*
 * Builds the header from the filter in force, or a default header item when there is none, and
 * tells the filter whether the list belongs to one underlying.
 */
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSource.h"

MiniFuturesHeaderItem MiniFuturesDataSource::headerItem(const std::optional<MiniFuturesFilterDomainModel>& filter) const
{
    MiniFuturesHeaderItem item;
    if (filter) {
        item.filtersAttributedString = filter->attributedDescription(moduleType()
                                                                     == K::MiniFutures::ModuleType::underlying);
    }
    return item;
}

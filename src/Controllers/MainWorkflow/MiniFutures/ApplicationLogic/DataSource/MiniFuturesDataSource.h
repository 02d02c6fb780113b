#pragma once

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSourceDelegate.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCellViewModel.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderViewModel.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListDataSource.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <optional>

// The mini-futures list's rows: one row per mini-future in the order received, under a header
// whose filter bar, always there, shows the filter's text, which names the underlying except on an
// underlying's own list.
class MiniFuturesDataSource
    : public FilteredListDataSource<MiniFuturesCellViewModel, MiniFuturesHeaderViewModel, MiniFuturesFilterDomainModel,
                                    K::MiniFutures::ModuleType, MiniFuturesDataSourceDelegate>
{
public:
    using FilteredListDataSource::FilteredListDataSource;

protected:
    MiniFuturesHeaderItem headerItem(const std::optional<MiniFuturesFilterDomainModel>& filter) const override;
};

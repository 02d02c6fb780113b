#pragma once

#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCell.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCellViewModel.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderView.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderViewModel.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesControllerDelegate.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListController.h"

// Drives the mini-futures list's table: mini-future rows under a header 62 high for the filter
// bar, 102 once it shows the column titles too (when rows are there). A tapped row's mini-future
// goes to the delegate.
class MiniFuturesController
    : public FilteredListController<MiniFuturesCell, MiniFuturesCellViewModel, MiniFuturesHeaderView,
                                    MiniFuturesHeaderViewModel, MiniFuturesControllerDelegate>
{
public:
    static constexpr double kFilterHeight = 62;
    static constexpr double kFilterAndColumnsHeight = 102;

    using FilteredListController::FilteredListController;

protected:
    double headerHeight(const MiniFuturesHeaderViewModel& model) const override;
    void rowSelected(MiniFuturesControllerDelegate& delegate, const MiniFutureDomainModel& miniFuture) const override;
};

#pragma once

#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCell.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCellViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderView.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsControllerDelegate.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListController.h"

// Drives the warrants list's table: warrant rows under a header 62 high for the filter bar (none
// on the top-warrants list) plus 40 for the column titles (none until rows are there). A tapped
// row's warrant goes to the delegate.
class WarrantsController : public FilteredListController<WarrantsCell, WarrantsCellViewModel, WarrantsHeaderView,
                                                         WarrantsHeaderViewModel, WarrantsControllerDelegate>
{
public:
    static constexpr double kFilterHeight = 62;
    static constexpr double kColumnsHeight = 40;

    using FilteredListController::FilteredListController;

protected:
    double headerHeight(const WarrantsHeaderViewModel& model) const override;
    void rowSelected(WarrantsControllerDelegate& delegate, const WarrantDomainModel& warrant) const override;
};

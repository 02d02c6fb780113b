/*
 * Sizes the header from its visible parts and forwards taps.
 */
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"

double WarrantsController::headerHeight(const WarrantsHeaderViewModel& model) const
{
    // With both parts visible this gives 62 + 40 = 102; on a top-warrants list with rows 40,
    // without rows 0.
    return (model.item.isFilterHidden ? 0.0 : kFilterHeight) + (model.item.isColumnsHidden ? 0.0 : kColumnsHeight);
}

void WarrantsController::rowSelected(WarrantsControllerDelegate& delegate, const WarrantDomainModel& warrant) const
{
    delegate.warrantSelected(warrant);
}

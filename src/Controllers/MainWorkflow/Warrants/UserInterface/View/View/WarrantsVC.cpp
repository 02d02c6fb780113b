/*
 * Gives the shared list screen its warrants texts and passes a tapped warrant on to the presenter.
 */
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"

#include <L10n.h>

WarrantsVC::WarrantsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : FilteredListVC(std::move(errorHandler), L10n::warrantsNavigationTitle(), L10n::placeholderEmptyWarrantsTitle())
{
}

void WarrantsVC::warrantSelected(const WarrantDomainModel& warrant)
{
    // The tap is dropped while no presenter is attached.
    if (eventHandler) {
        eventHandler->warrantSelected(warrant);
    }
}

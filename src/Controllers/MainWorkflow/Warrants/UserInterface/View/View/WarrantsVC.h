/*
 * Binds the shared filtered-list screen to the warrants view, table controller and presenter
 * interface. A tap travels from WarrantsController::rowSelected through WarrantsControllerDelegate
 * to this class and on to WarrantsModuleInterface, so the table never needs to know the presenter.
 */
#pragma once

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsModuleInterface.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsControllerDelegate.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsView.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsViewInterface.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListVC.h"

// The warrants list, titled "Warrants", empty as "No warrants found"; a tapped warrant goes to the
// presenter.
class WarrantsVC : public FilteredListVC<WarrantsViewInterface, WarrantsModuleInterface, WarrantsView,
                                         WarrantsController, WarrantsControllerDelegate>
{
    Q_OBJECT

public:
    // Takes ownership of the error handler and moves it on to the base class.
    explicit WarrantsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);

    // WarrantsControllerDelegate
    void warrantSelected(const WarrantDomainModel& warrant) override;
};

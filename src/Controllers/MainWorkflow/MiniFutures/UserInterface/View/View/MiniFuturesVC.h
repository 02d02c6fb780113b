#pragma once

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesControllerDelegate.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesView.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesViewInterface.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListVC.h"

// The mini-futures list, titled "Mini Futures", empty as "No mini futures found"; a tapped
// mini-future goes to the presenter.
class MiniFuturesVC : public FilteredListVC<MiniFuturesViewInterface, MiniFuturesModuleInterface, MiniFuturesView,
                                            MiniFuturesController, MiniFuturesControllerDelegate>
{
    Q_OBJECT

public:
    explicit MiniFuturesVC(std::unique_ptr<VyxErrorsHandler> errorHandler);

    // MiniFuturesControllerDelegate
    void miniFutureSelected(const MiniFutureDomainModel& miniFuture) override;
};

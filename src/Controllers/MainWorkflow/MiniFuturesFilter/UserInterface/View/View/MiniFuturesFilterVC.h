#pragma once

#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/MiniFuturesFilterModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterController.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterView.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterViewInterface.h"
#include "Controllers/ModuleBase/FilterFormVC.h"

// The mini-futures filter: the filters' form page over its own view, table controller and
// presenter. Its presenter sees it as a MiniFuturesFilterViewInterface.
class MiniFuturesFilterVC : public FilterFormVC<MiniFuturesFilterViewInterface, MiniFuturesFilterModuleInterface,
                                                MiniFuturesFilterView, MiniFuturesFilterController>
{
    Q_OBJECT

public:
    explicit MiniFuturesFilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
};

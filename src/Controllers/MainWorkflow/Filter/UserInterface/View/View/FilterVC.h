#pragma once

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterModuleInterface.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterView.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterViewInterface.h"
#include "Controllers/ModuleBase/FilterFormVC.h"

// The warrants filter: the filters' form page over its own view, table controller and presenter.
// Its presenter sees it as a FilterViewInterface.
class FilterVC : public FilterFormVC<FilterViewInterface, FilterModuleInterface, FilterView, FilterController>
{
    Q_OBJECT

public:
    explicit FilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
};

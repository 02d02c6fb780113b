#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"

#include <L10n.h>

FilterVC::FilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : FilterFormVC(std::move(errorHandler), L10n::filterFilterLabelTitle())
{
}

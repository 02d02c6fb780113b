#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"

#include <L10n.h>

MiniFuturesFilterVC::MiniFuturesFilterVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : FilterFormVC(std::move(errorHandler), L10n::filterFilterLabelTitle())
{
}

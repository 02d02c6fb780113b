#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"

#include <L10n.h>

MiniFuturesVC::MiniFuturesVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : FilteredListVC(std::move(errorHandler), L10n::miniFuturesNavigationTitle(),
                     L10n::placeholderEmptyMiniFuturesTitle())
{
}

void MiniFuturesVC::miniFutureSelected(const MiniFutureDomainModel& miniFuture)
{
    if (eventHandler) {
        eventHandler->miniFutureSelected(miniFuture);
    }
}

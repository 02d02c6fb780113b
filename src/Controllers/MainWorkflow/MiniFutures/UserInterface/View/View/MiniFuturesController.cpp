#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"

double MiniFuturesController::headerHeight(const MiniFuturesHeaderViewModel& model) const
{
    return model.item.isColumnsHidden ? kFilterHeight : kFilterAndColumnsHeight;
}

void MiniFuturesController::rowSelected(MiniFuturesControllerDelegate& delegate,
                                        const MiniFutureDomainModel& miniFuture) const
{
    delegate.miniFutureSelected(miniFuture);
}

#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterView.h"

MiniFuturesFilterView::MiniFuturesFilterView()
    : GroupedFormView({ kSideInset, 0, {}, QMarginsF(0, kTopContentInset, 0, 0) })
{
}

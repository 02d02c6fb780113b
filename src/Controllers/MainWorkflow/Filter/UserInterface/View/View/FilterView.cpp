#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterView.h"

FilterView::FilterView(QWidget* parent)
    : GroupedFormView({ kSideInset, 0, {}, QMarginsF(0, kTopContentInset, 0, 0) }, parent)
{
}

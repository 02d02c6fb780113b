/*
 * Fixes white as the background of the grouped menu underneath.
 */
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreView.h"

MoreView::MoreView(QWidget* parent)
    : GroupedMenuView(Qt::white, parent)
{
}

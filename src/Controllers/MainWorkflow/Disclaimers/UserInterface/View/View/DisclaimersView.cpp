/*
 * Sets up the grouped menu view with a transparent background colour.
 */
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersView.h"

DisclaimersView::DisclaimersView(QWidget* parent)
    : GroupedMenuView(Qt::transparent, parent)
{
}

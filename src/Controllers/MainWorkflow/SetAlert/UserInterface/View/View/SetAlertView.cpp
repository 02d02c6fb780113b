/*
 * Passes the editor's fixed insets and bar height to the shared form view.
 */
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertView.h"

SetAlertView::SetAlertView(QWidget* parent)
    : GroupedFormView({ kSideInset, kTabBarHeight, {}, QMarginsF(0, kTopContentInset, 0, 0) }, parent)
{
}

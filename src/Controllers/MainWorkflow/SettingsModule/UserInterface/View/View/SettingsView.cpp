/*
 * Passes the settings screen's tab bar height and bottom margin to the shared form.
 */
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsView.h"

SettingsView::SettingsView(QWidget* parent)
    : GroupedFormView({ 0, kTabBarHeight, QMarginsF(0, 0, 0, kLastCardBottomMargin), std::nullopt }, parent)
{
}

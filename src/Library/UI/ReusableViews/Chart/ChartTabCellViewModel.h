#pragma once

#include "Library/Constants/Chart.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QtGlobal>

// One period tab of a chart view: its period, whether it is the chosen one, and its title's size.
struct ChartTabCellItem {
    K::Chart::Period period = K::Chart::Period::intraday;
    bool selected = false;
    qreal fontSize = 14;
};

using ChartTabCellViewModel = ui::BaseViewModel<ChartTabCellItem>;

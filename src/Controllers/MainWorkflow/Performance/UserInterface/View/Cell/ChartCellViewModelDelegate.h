#pragma once

#include "Library/UI/ReusableViews/Chart/ChartViewDelegate.h"

// Whoever the chart row's tab taps and expand taps reach (the performance page's presenter).
class ChartCellViewModelDelegate : public ChartViewDelegate
{
};

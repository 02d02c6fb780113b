#pragma once

#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

// The alerts list's root view: the plain table without separators, clear of the tab bar.
class AlertsView : public PlainTableTabView
{
public:
    using PlainTableTabView::PlainTableTabView;
};

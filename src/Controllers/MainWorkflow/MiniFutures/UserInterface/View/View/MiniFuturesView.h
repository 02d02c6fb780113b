#pragma once

#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

// The mini-futures list's root view, as large as the screen, on white: one plain table without
// separators or scroll indicator, ending 49 points plus the bottom safe-area inset above the
// view's bottom, leaving room for the tab bar.
class MiniFuturesView : public PlainTableTabView
{
public:
    using PlainTableTabView::PlainTableTabView;
};

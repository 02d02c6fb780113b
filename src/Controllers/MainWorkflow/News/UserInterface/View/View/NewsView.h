#pragma once

#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

// The news list's root view, as large as the screen, on white: one table without separators or
// scroll indicator, with an empty header 0.1 points high, ending 49 points plus the bottom
// safe-area inset above the view's bottom. (A grouped table differs from it only by its default
// background, which the list sets white.)
class NewsView : public PlainTableTabView
{
public:
    using PlainTableTabView::PlainTableTabView;
};

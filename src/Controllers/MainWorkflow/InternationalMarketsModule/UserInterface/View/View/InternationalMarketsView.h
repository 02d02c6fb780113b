#pragma once

#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

// The indices page's root view.
class InternationalMarketsView : public PlainTableTabView
{
public:
    using PlainTableTabView::PlainTableTabView;
};

#pragma once

#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

// A page of pairs' root view.
class PairsView : public PlainTableTabView
{
public:
    using PlainTableTabView::PlainTableTabView;
};

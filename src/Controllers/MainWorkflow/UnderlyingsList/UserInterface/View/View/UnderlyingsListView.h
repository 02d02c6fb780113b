#pragma once

#include "Library/UI/ReusableViews/View/TilesAndTableTabView.h"

// The share list's root view.
class UnderlyingsListView : public TilesAndTableTabView
{
public:
    using TilesAndTableTabView::TilesAndTableTabView;
};

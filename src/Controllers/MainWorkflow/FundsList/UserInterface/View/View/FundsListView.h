#pragma once

#include "Library/UI/ReusableViews/View/TilesAndTableTabView.h"

// The fund list's root view.
class FundsListView : public TilesAndTableTabView
{
public:
    using TilesAndTableTabView::TilesAndTableTabView;
};

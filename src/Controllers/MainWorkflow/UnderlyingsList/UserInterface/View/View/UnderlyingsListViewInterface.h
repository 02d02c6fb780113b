#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The share list as its presenter and data source see it.
class UnderlyingsListViewInterface : public BaseViewInterface
{
public:
    // Whether the top-most controller of the key window is this screen's parent (the tab that
    // holds the page).
    virtual bool isParentOnTop() const = 0;
    // Binds the tiles again.
    virtual void reloadCollectionView() = 0;
    // Binds the candlestick rows again.
    virtual void reloadTableView() = 0;
};

#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// A page of pairs as its presenter sees it.
class PairsViewInterface : public BaseViewInterface
{
public:
    // Whether the top-most controller of the key window is this screen's parent (the tab that
    // holds the page).
    virtual bool isParentOnTop() const = 0;
    // Binds the table's rows and headers again.
    virtual void reloadTableView() = 0;
};

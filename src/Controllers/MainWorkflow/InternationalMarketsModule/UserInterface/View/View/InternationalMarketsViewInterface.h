#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The indices page as its presenter sees it.
class InternationalMarketsViewInterface : public BaseViewInterface
{
public:
    // Whether the top-most controller of the key window is this screen's parent (the tab that
    // holds the page).
    virtual bool isParentOnTop() const = 0;
    // Binds the index cards again.
    virtual void reloadData() = 0;
    // The shown header takes the storage's header text; nothing else is bound again.
    virtual void refreshHeader() = 0;
};

#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

namespace ui {
class ViewController;
}

// The Markets tab as its presenter sees it.
class MarketsViewInterface : public BaseViewInterface
{
public:
    // Adds the pages as children in this order and places their views in the pager, which loads
    // them: all three start their first load here, whichever page shows.
    virtual void setupPages(ui::ViewController* indices, ui::ViewController* fx, ui::ViewController* preciousMetals)
        = 0;
};

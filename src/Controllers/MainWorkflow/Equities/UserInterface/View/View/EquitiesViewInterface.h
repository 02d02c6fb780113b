#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <QList>

namespace ui {
class ViewController;
}

// What the Equities tab's presenter asks of its view controller.
class EquitiesViewInterface : public BaseViewInterface
{
public:
    // The view button shows the presentation a tap switches to: the tiles while the tables show.
    virtual void setConceptButton(bool isTable) = 0;
    // The sort button shows the order a tap switches to: by title while ordered by change.
    virtual void setSortingButton(bool isByPriceChange) = 0;
    // The lists' controllers in page order; they become the tab's children and its pages.
    virtual void setPages(const QList<ui::ViewController*>& pages) = 0;
};

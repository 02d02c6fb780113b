#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <functional>

// The news list as its presenter sees it.
class NewsViewInterface : public BaseViewInterface
{
public:
    // Asks "Are you sure you want to delete the item from news?" with "Delete" (destructive),
    // which runs `onDelete`, and "Cancel". Nothing is asked while an alert is on top.
    virtual void showDeleteConfirmation(std::function<void()> onDelete) = 0;
    // Puts the table in front of the screen's other views (the no-connection view).
    virtual void bringListToFront() = 0;
    // Shows or hides "No news found" over the table.
    virtual void setEmptyViewHidden(bool hidden) = 0;
};

#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <QString>

#include <functional>

// The alerts list as its presenter sees it.
class AlertsViewInterface : public BaseViewInterface
{
public:
    // Shows or hides the empty list's text, "You have not set any alerts yet".
    virtual void setEmptyViewHidden(bool hidden) = 0;
    // Asks the question (as title, no message) with "Delete" (destructive), which runs `onDelete`,
    // then "Cancel". Nothing is asked while an alert is on top.
    virtual void showDeletionAlert(const QString& title, std::function<void()> onDelete) = 0;
};

#pragma once

#include "Library/BaseModule/ShowErrorArgument.h"

// What every presenter can ask of its screen. The three show operations may be called from any
// thread: they queue their work on the main thread and return at once.
class BaseViewInterface
{
public:
    virtual ~BaseViewInterface() = default;

    virtual void showError(const ShowErrorArgument& error) = 0;
    virtual void showLoading(bool show) = 0;
    virtual void showNetworkActivity(bool show) = 0;
    // Whether this screen is the top-most controller of the key window.
    virtual bool isTopViewController() const = 0;
    // Whether the screen has shown its data at least once (kept by the error handler).
    virtual bool dataLoadedOnce() const = 0;
    virtual void setDataLoadedOnce(bool loaded) = 0;
};

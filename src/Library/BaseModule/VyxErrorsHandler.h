#pragma once

#include <functional>

class ErrorBuilder;
class ErrorHandlingTarget;

// A screen's error handler: chooses by the error's code between an alert, the screen's
// no-connection state and silence. Main thread only.
class VyxErrorsHandler
{
public:
    virtual ~VyxErrorsHandler() = default;

    virtual bool dataLoadedOnce() const = 0;
    // Writing true runs onDataLoaded (on every such write); writing false runs nothing.
    virtual void setDataLoadedOnce(bool loaded) = 0;

    virtual std::function<void()> onDataLoaded() const = 0;
    virtual void setOnDataLoaded(std::function<void()> block) = 0;

    // Answers whether the owning screen is the top-most controller.
    virtual std::function<bool()> isTopVCBlock() const = 0;
    virtual void setIsTopVCBlock(std::function<bool()> block) = 0;

    virtual void handle(const ErrorBuilder& error, ErrorHandlingTarget* target) = 0;
};

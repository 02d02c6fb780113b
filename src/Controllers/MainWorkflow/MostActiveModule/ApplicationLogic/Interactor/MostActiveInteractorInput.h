#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"

// What the most-traded warrants' presenter asks of its interactor.
class MostActiveInteractorInput : public SocketsUpdatesLoader
{
public:
    // Requests the list; nothing while a request is pending.
    virtual void loadWarrants() = 0;
    // Whether the tab is shown: a hidden tab starts no feed.
    virtual void setShown(bool shown) = 0;
    // Whether a list has arrived.
    virtual bool hasWarrants() const = 0;
    virtual bool isLoading() const = 0;
};

#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"

// What the indices page's presenter asks of its interactor.
class InternationalMarketsInteractorInput : public SocketsUpdatesLoader
{
public:
    // Loads the whole list again; the feed starts for its rows (once) when the page is shown.
    virtual void loadIndices() = 0;
    // Whether the page is shown: a list arriving while it is not starts no feed.
    virtual void setShown(bool shown) = 0;
};

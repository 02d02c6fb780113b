#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"

// What the fund list's presenter asks of its interactor.
class FundsListInteractorInput : public SocketsUpdatesLoader
{
public:
    // Loads the title, then the list and the candles.
    virtual void loadData() = 0;
    // Whether the list's page is shown: a hidden page starts neither the refresh nor the feed.
    virtual void setShown(bool shown) = 0;
};

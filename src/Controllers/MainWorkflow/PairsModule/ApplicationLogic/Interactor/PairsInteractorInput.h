#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"
#include "Library/Constants/Pairs.h"

// What a page of pairs' presenter asks of its interactor.
class PairsInteractorInput : public SocketsUpdatesLoader
{
public:
    // Selects the currency and loads its list; the feed restarts for the new rows.
    virtual void loadPairs(K::Pairs::Currency currency) = 0;
    virtual K::Pairs::Currency currency() const = 0;
    virtual K::Pairs::ContentType type() const = 0;
};

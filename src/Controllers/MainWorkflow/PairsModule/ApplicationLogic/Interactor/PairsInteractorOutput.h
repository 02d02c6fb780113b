#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Library/Constants/Pairs.h"

#include <vector>

// What a page of pairs' interactor tells its presenter, on the main thread.
class PairsInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The list of the selected currency, in the service's order.
    virtual void didLoadPairs(const std::vector<K::Pairs::PairType>& pairs) = 0;
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
    // Whether the page's parent is the controller on top.
    virtual bool isParentOnTop() const = 0;
};

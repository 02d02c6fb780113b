#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QDateTime>

#include <vector>

// What the indices page's interactor tells its presenter, on the main thread.
class InternationalMarketsInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The list in the service's order.
    virtual void didLoadIndices(const std::vector<IndexDomainModel>& indices) = 0;
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
    // The newest price time known: a list's latest, or a later one from the feed.
    virtual void didUpdateLastDate(const QDateTime& date) = 0;
    // Whether the page's parent is the controller on top.
    virtual bool isParentOnTop() const = 0;
};

#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

// What the product detail page's interactor tells its presenter, on the main thread. A batch of
// price updates (receiveProductUpdates) arrives after it has been applied to the record; the
// candle operations are never called.
class StockDetailsInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The loaded record, after it was stored and the live prices started.
    virtual void didLoadFund(const FundDomainModel& fund) = 0;
    virtual void didLoadUnderlying(const UnderlyingDomainModel& underlying) = 0;
    virtual void didLoadIndex(const IndexDomainModel& index) = 0;
    virtual void didLoadCurrencyPair(const CurrencyPairDomainModel& pair) = 0;
    virtual void didLoadPreciousMetal(const PreciousMetalDomainModel& metal) = 0;
    virtual void didLoadCrypto(const CryptoDetailsDTO& crypto) = 0;
    // A watchlist request succeeded; the new flag is the interactor's isInWatchList().
    virtual void didUpdateWatchlistState() = 0;
    // A load or a watchlist request failed.
    virtual void didFail(const ErrorBuilder& error) = 0;
    // Whether the page is the top-most view controller.
    virtual bool isViewOnTop() const = 0;
    // A live update of an index carried a title.
    virtual void didUpdateTitle(const QString& title) = 0;
};

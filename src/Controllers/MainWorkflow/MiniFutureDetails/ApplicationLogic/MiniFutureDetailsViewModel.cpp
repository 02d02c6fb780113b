/*
 * Turns a loaded mini-future into display values once, then lets price updates overwrite four of
 * them. Missing values become defaults here, so the widgets need no checks of their own; the
 * strike type alone stays optional.
 */
#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsViewModel.h"

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Extensions/DayMonthYearFormatters.h"

#include <L10n.h>

MiniFutureDetailsViewModel::MiniFutureDetailsViewModel(MiniFutureDomainModel miniFuture)
    : MiniFutureDetailsViewModel(std::move(miniFuture), dayMonthYear())
{
}

// Members are initialised in the order of their declaration, and domainModel is declared last, so
// the record is moved only after the other fields have copied from it. A field declared below it
// would read a moved-from record.
MiniFutureDetailsViewModel::MiniFutureDetailsViewModel(MiniFutureDomainModel miniFuture,
                                                       const DateFormatter& dayMonthYear)
    : name(miniFuture.name.value_or(QString()))
    , title(miniFuture.title)
    , strikeType(miniFuture.strikeType)
    , tradedVolume(miniFuture.tradedVolume.value_or(0))
    , valor(miniFuture.valor.value_or(QString()))
    , strikeLevel(miniFuture.strikeLevel.value_or(0))
    , barrierLevel(miniFuture.barrierLevel.value_or(0))
    , distanceToTopLevel(miniFuture.distanceToStopLevel.value_or(0))
    , expiry(expiryText(miniFuture, dayMonthYear))
    , extendedTradingHours(miniFuture.extendedTradingHoursFlag.value_or(false))
    , priceSettled(miniFuture.priceSettled.value_or(0))
    , ratio(miniFuture.ratio.value_or(QString()))
    , priceCurrency(miniFuture.priceCurrency.value_or(QString()))
    , leverage(miniFuture.leverage.value_or(0))
    , isInWatchList(miniFuture.isInWatchList.value_or(false))
    , domainModel(std::move(miniFuture))
{
}

QString MiniFutureDetailsViewModel::expiryText(const MiniFutureDomainModel& miniFuture,
                                               const DateFormatter& dayMonthYear)
{
    if (miniFuture.isOpenEnd.value_or(false)) {
        return L10n::miniFutureDetailsParameterExpiryOpenEnd();
    }
    return miniFuture.exerciseDate ? dayMonthYear.string(*miniFuture.exerciseDate) : QString();
}

void MiniFutureDetailsViewModel::update(const ProductUpdateModel& update)
{
    // A loaded volume of 1200 followed by an update without a volume ends at 0, not 1200. Closing
    // price and leverage are not optional in an update and are copied as they are.
    tradedVolume = update.tradedVolume.value_or(0);
    distanceToTopLevel = update.distanceToStopLossLevel.value_or(0);
    priceSettled = update.priceSettled;
    leverage = update.leverage;
}

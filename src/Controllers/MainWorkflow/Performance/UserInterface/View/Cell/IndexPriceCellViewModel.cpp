/*
 * Keeps the index record behind a price row and applies live updates by building a new record that
 * replaces the old one whole. The row's texts are derived from that record when asked for, so an
 * update becomes visible only once the cell is bound again.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/PriceChangeText.h"

#include <QUuid>

IndexPriceCellViewModel::IndexPriceCellViewModel(IndexDomainModel value)
    : BaseViewModel(std::move(value))
    , uuid_(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

ui::AttributedString IndexPriceCellViewModel::priceChangeText() const
{
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which takes no arguments.
    return ::priceChangeText(item.priceChangePct, brandFont(12, BrandFontWeight::regular));
}

void IndexPriceCellViewModel::update(const ProductUpdateModel& update)
{
    // Starts from a default record, so a field not assigned below loses its value with the first
    // update.
    IndexDomainModel index;
    index.id = item.id;
    index.valor = item.valor;
    index.isin = item.isin;
    index.name = item.name;
    index.title = item.title;
    index.marketsTitle = item.marketsTitle;
    index.ticker = item.ticker;
    index.priceChangePct = update.priceChangePct;
    index.lastTraded = update.lastTraded;
    // The argument of value_or is evaluated even when the update carries a time, so a set clock is
    // called on every update.
    index.priceDateTime = update.priceUpdate.value_or(clock_ ? clock_() : QDateTime::currentDateTimeUtc());
    index.closing = update.priceSettled;
    index.open = update.open;
    index.impliedVolatility = update.impliedVolatility;
    index.tradedVolume = item.tradedVolume;
    index.maxLastTraded = update.maxLastTraded;
    index.minLastTraded = update.minLastTraded;
    index.priceCurrency = item.priceCurrency;
    index.hasDetails = item.hasDetails;
    index.isInWatchList = item.isInWatchList;
    index.notificationReceived = item.notificationReceived;
    index.priceChangeAbs = update.priceChangeAbs;
    // The year's extremes and performance are left out (absent).
    item = std::move(index);
}

/*
 * Holds the values behind a pair's price row, overwrites them in place on a live update and
 * formats the texts on request. The cell therefore shows new values only after its next bind.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/Extensions/PriceChangeText.h"

#include <QUuid>

PairsPriceCellViewModel::PairsPriceCellViewModel(PairsPriceItem value)
    : BaseViewModel(std::move(value))
    , uuid_(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

ui::AttributedString PairsPriceCellViewModel::priceChangeText() const
{
    return ::priceChangeText(item.priceChangePct, brandFont(12, BrandFontWeight::regular));
}

QString PairsPriceCellViewModel::lastTradedText() const
{
    return formatDecimal(item.lastTraded, item.precision);
}

void PairsPriceCellViewModel::update(const ProductUpdateModel& update)
{
    item.lastTraded = update.lastTraded;
    item.priceChangePct = update.priceChangePct;
    // A set clock is called on every update, even one with its own time, because value_or's
    // argument is evaluated first.
    item.priceDateTime = update.priceUpdate.value_or(clock_ ? clock_() : QDateTime::currentDateTimeUtc());
}

/*
 * Computes the row's texts and colours from the held record on every call, so they follow each
 * live update without being stored. An update is first checked for age; a stale one can change
 * only the title, while a current one is compared with the record and then written into it. The
 * flag isUpdated describes the latest update alone and is overwritten by the next.
 */
#include "IndexCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/Extensions/PriceTimeMerge.h"

#include <cmath>

IndexCellViewModel::IndexCellViewModel(ColorManagedItem<IndexDomainModel> value)
    : BaseViewModel(std::move(value))
    , clock_([] { return QDateTime::currentDateTimeUtc(); })
{
}

QString IndexCellViewModel::title() const
{
    const IndexDomainModel& index = item.model;
    return useMarketsTitle && index.marketsTitle ? *index.marketsTitle : index.title;
}

QColor IndexCellViewModel::changeColor() const
{
    if (!item.colorManager) {
        return colorFromHex(QStringLiteral("#EFEEE5"));
    }
    return item.colorManager->color(item.model.priceChangePct);
}

bool IndexCellViewModel::showsChange() const
{
    const double change = item.model.priceChangePct;
    // NaN compares unequal to zero, so without the second test a missing number would count as a
    // change.
    return change != 0 && !std::isnan(change);
}

QColor IndexCellViewModel::textColor() const
{
    return showsChange() ? QColor(Qt::white) : colorFromHex(QStringLiteral("#4c4c4c"));
}

ui::AttributedString IndexCellViewModel::priceDateText() const
{
    const QDateTime& time = item.model.priceDateTime;
    QColor faint = textColor();
    faint.setAlphaF(0.6F);
    ui::TextAttributes day;
    day.font = brandFont(12, BrandFontWeight::xLight);
    day.color = faint;
    ui::TextAttributes clock;
    clock.font = brandFont(12, BrandFontWeight::light);
    clock.color = textColor();
    // The separating space belongs to the day's run and takes its fainter style.
    ui::AttributedString text(dayMonthYear().string(time) + QLatin1Char(' '), day);
    text.append(DateFormatters::shared().hourMinute.string(time), clock);
    return text;
}

bool IndexCellViewModel::computeIsUpdated(const ProductUpdateModel& update) const
{
    const IndexDomainModel& index = item.model;
    // A NaN change differs even from itself, so an update carrying one counts as changed each
    // time.
    if (update.priceChangePct != index.priceChangePct || update.lastTraded != index.lastTraded) {
        return true;
    }
    // An update without a price time gets the clock's time, so the time shown is taken as changed.
    if (!update.priceUpdate || *update.priceUpdate != index.priceDateTime) {
        return true;
    }
    // A missing title falls back to the current one and so compares as unchanged.
    return !useMarketsTitle && update.title.value_or(index.title) != index.title;
}

void IndexCellViewModel::update(const ProductUpdateModel& update)
{
    IndexDomainModel& index = item.model;
    // Only a time sent by the service can make an update stale. If the clock stamped the row
    // 10:05, an update stamped 10:04 is still taken, since the two times come from different
    // sources.
    if (!priceTimeFromClock_ && PriceTimeMerge::isStale(update.priceUpdate, index.priceDateTime)) {
        // An older price (a reload taken before the feed's last update) keeps the shown one and
        // its time; only the title is taken.
        isUpdated = !useMarketsTitle && update.title && *update.title != index.title;
        if (isUpdated) {
            index.title = *update.title;
        }
        return;
    }
    // Must run before the assignments below; afterwards the record would equal the update and
    // price changes would go unnoticed.
    isUpdated = computeIsUpdated(update);
    index.priceChangePct = update.priceChangePct;
    index.lastTraded = update.lastTraded;
    index.priceDateTime = update.priceUpdate ? *update.priceUpdate : clock_();
    // Remembers where the time came from for the next update's age check.
    priceTimeFromClock_ = !update.priceUpdate;
    if (!useMarketsTitle && update.title) {
        index.title = *update.title;
    }
}

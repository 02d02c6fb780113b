/*
 * Turns a product record of one of four kinds into the summary's texts, and writes live updates
 * back into that record. Reading goes through shownFields(), which maps the held kind to one
 * common set of fields, so the text methods never ask which product they show. It runs anew for
 * each text, so a text read after update() reflects the new values. Writing visits the same
 * variant, with a separate mapping for each kind.
 */
#include "ItemDetailsInfoCellViewModel.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/Extensions/PriceChangeText.h"

#include <L10n.h>

#include <QUuid>

#include <cmath>

namespace {

// What the summary reads of a record, whatever its kind.
struct ShownFields {
    // A fraction, not a percentage: 0.0123 stands for 1.23%.
    double changePct = 0;
    double changeAbs = 0;
    // Holds for funds and shares; the warrant and mini-future readers raise it to 3.
    int changeAbsDecimals = 2;
    std::optional<double> lastTraded;
    std::optional<QString> currency;
    double bid = 0;
    double ask = 0;
    std::optional<double> bidVolume;
    std::optional<double> askVolume;
    std::optional<QDateTime> priceTime;
};

// Copies the fields that the four records name alike. The percentage and the price time are left
// at their defaults for the caller to set, because the time's name differs between kinds and the
// percentage is optional only in a mini-future.
template<typename Record>
ShownFields commonFields(const Record& record)
{
    ShownFields fields;
    fields.changeAbs = record.priceChangeAbs.value_or(0);
    fields.lastTraded = record.lastTraded;
    fields.currency = record.priceCurrency;
    fields.bid = record.priceBid;
    fields.ask = record.priceAsk;
    fields.bidVolume = record.priceBidVolume;
    fields.askVolume = record.priceAskVolume;
    return fields;
}

// std::visit needs a matching overload for every alternative, so a kind added to the variant has
// to be given a reader here and an applier in update().
ShownFields shownFields(const ItemDetailsInfoCellViewModelType& item)
{
    struct Reader {
        ShownFields operator()(const FundDomainModel& fund) const
        {
            ShownFields fields = commonFields(fund);
            fields.changePct = fund.priceChangePct;
            fields.priceTime = fund.priceDateTime;
            return fields;
        }
        ShownFields operator()(const UnderlyingDomainModel& share) const
        {
            ShownFields fields = commonFields(share);
            fields.changePct = share.priceChangePct;
            fields.priceTime = share.priceUpdateTime;
            return fields;
        }
        ShownFields operator()(const WarrantDomainModel& warrant) const
        {
            ShownFields fields = commonFields(warrant);
            fields.changePct = warrant.priceChangePct;
            fields.changeAbsDecimals = 3;
            fields.priceTime = warrant.priceUpdateTime;
            return fields;
        }
        ShownFields operator()(const MiniFutureDomainModel& miniFuture) const
        {
            ShownFields fields = commonFields(miniFuture);
            fields.changePct = miniFuture.priceChangePct.value_or(0);
            fields.changeAbsDecimals = 3;
            fields.priceTime = miniFuture.priceDateTime;
            return fields;
        }
    };
    return std::visit(Reader {}, item);
}

// Plain assignments: the update's value replaces the stored one even when it is empty.
template<typename Record>
void applyYearFigures(const ProductUpdateModel& update, Record& record)
{
    record.priceBidMaxYear = update.priceBidMaxYear;
    record.priceBidMaxYearDate = update.priceBidMaxYearDate;
    record.priceBidMinYear = update.priceBidMinYear;
    record.priceBidMinYearDate = update.priceBidMinYearDate;
    record.ytdPerformance = update.ytdPerformance;
}

// The fields that warrants and mini-futures take alike.
template<typename Record>
void applyContractQuote(const ProductUpdateModel& update, Record& record)
{
    record.priceBid = update.priceBid;
    record.priceAsk = update.priceAsk;
    record.priceChangePct = update.priceChangePct;
    record.priceChangeAbs = update.priceChangeAbs;
    record.priceBidVolume = update.priceBidVolume;
    record.priceAskVolume = update.priceAskVolume;
    record.lastTraded = update.lastTraded;
    record.leverage = update.leverage;
    applyYearFigures(update, record);
}

} // namespace

ItemDetailsInfoCellViewModel::ItemDetailsInfoCellViewModel(ItemDetailsInfoCellViewModelType value)
    : BaseViewModel(std::move(value))
    , uuid_(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

QString ItemDetailsInfoCellViewModel::currencySuffix() const
{
    return QLatin1Char(' ') + shownFields(item).currency.value_or(QString());
}

QString ItemDetailsInfoCellViewModel::lastTradedText() const
{
    // Read into a local first, so the test and the value shown come from the same reading.
    const std::optional<double> lastTraded = shownFields(item).lastTraded;
    return lastTraded ? formatDecimal(*lastTraded, 2) + currencySuffix() : currencySuffix();
}

ui::AttributedString ItemDetailsInfoCellViewModel::priceChangesText() const
{
    const ShownFields fields = shownFields(item);
    // Rounded before the sign and colour are chosen, so that both agree with the digits shown.
    // 0.01234 becomes 123.4, then 123, then 1.23 and gets a plus; 0.00004 becomes 0.4, then 0, and
    // gets neither a plus nor the colour of a rise.
    const double percent = std::round(fields.changePct * 100 * 100) / 100;
    const QString plus = QStringLiteral("+");
    const QString text = (percent > 0 ? plus : QString()) + formatDecimal(percent, 2) + QLatin1Char('%')
        + QStringLiteral(" ( ") + (fields.changeAbs > 0 ? plus : QString())
        + formatDecimal(fields.changeAbs, fields.changeAbsDecimals) + QLatin1Char(' ')
        + fields.currency.value_or(QString()) + QStringLiteral(" )");
    ui::TextAttributes attributes;
    attributes.font = brandFont(12, BrandFontWeight::regular);
    attributes.color = priceChangeColor(percent);
    return ui::AttributedString(text, attributes);
}

QString ItemDetailsInfoCellViewModel::bidPriceText() const
{
    return formatDecimal(shownFields(item).bid, 2) + currencySuffix();
}

QString ItemDetailsInfoCellViewModel::askPriceText() const
{
    return formatDecimal(shownFields(item).ask, 2) + currencySuffix();
}

QString ItemDetailsInfoCellViewModel::volumeText(std::optional<double> volume) const
{
    // Formatted from the 64-bit value: a 32-bit float would show wrong digits above 2^24.
    const QString title = L10n::performanceVolumeText() + QLatin1Char(' ');
    // When the formatter returns no text, the title and its space stand alone.
    return title + volumeNumberFormatter(volume.value_or(0)).value_or(QString());
}

QString ItemDetailsInfoCellViewModel::bidVolumeText() const
{
    return volumeText(shownFields(item).bidVolume);
}

QString ItemDetailsInfoCellViewModel::askVolumeText() const
{
    return volumeText(shownFields(item).askVolume);
}

QString ItemDetailsInfoCellViewModel::priceDateText() const
{
    const std::optional<QDateTime> time = shownFields(item).priceTime;
    return time ? DateFormatters::shared().dateTime.string(*time) : QString();
}

// Changes the held record in place and notifies nobody itself, so a cell showing this model has to
// be bound again to display the new values.
void ItemDetailsInfoCellViewModel::update(const ProductUpdateModel& update)
{
    struct Applier {
        // A reference is enough, as the visit ends before update() returns.
        const ProductUpdateModel& update;
        // Funds and shares use the sockets adapter's mapping; the two contract kinds are mapped
        // below.
        void operator()(FundDomainModel& fund) const { SocketsUpdatesAdapter::applyUpdate(update, fund); }
        void operator()(UnderlyingDomainModel& share) const { SocketsUpdatesAdapter::applyUpdate(update, share); }
        void operator()(WarrantDomainModel& warrant) const
        {
            applyContractQuote(update, warrant);
            // The settled price lands in closing for a warrant, but in priceSettled for a
            // mini-future.
            warrant.closing = update.priceSettled;
            warrant.priceUpdateTime = update.priceUpdate;
            warrant.impliedVolatility = update.impliedVolatility;
            // The one conditional field: a stored delta of 0.45 survives an update that brings
            // none, while the assignments around it overwrite regardless.
            if (update.delta) {
                warrant.delta = update.delta;
            }
            warrant.gearing = update.gearing;
            warrant.distanceToStrikePct = update.distanceToStrikePct;
        }
        void operator()(MiniFutureDomainModel& miniFuture) const
        {
            applyContractQuote(update, miniFuture);
            miniFuture.priceSettled = update.priceSettled;
            miniFuture.priceDateTime = update.priceUpdate;
        }
    };
    std::visit(Applier { update }, item);
}

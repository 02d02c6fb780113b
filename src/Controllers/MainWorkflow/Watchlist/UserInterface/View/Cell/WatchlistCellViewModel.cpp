/*
 * Turns the record of one watched product into the texts of a table row and writes live prices
 * back into that record. Each text is worked out on demand by visiting the variant in `item`, so
 * nothing is cached and a read after update() gives the new figures. The type held by the variant
 * picks the branch; the `kind` tag is not consulted here, so both fund kinds share theirs.
 * update() changes the record only and sends no signal that the row needs binding again.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/Extensions/PriceChangeText.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Platform/Core/Overloaded.h"

namespace {

using Kind = WatchlistCellViewModel::ProductCellViewModelType::Kind;

QString twoDecimals(double value)
{
    return formatDecimal(value, 2);
}

// An absent value gives an empty text, not a zero, so a missing high or low leaves its column
// blank.
QString atPrecision(const std::optional<double>& value, qint64 precision)
{
    return value ? formatDecimal(*value, int(precision)) : QString();
}

// Bid and ask, the share's or fund's currency and the last price: shares and funds.
template<typename Record>
concept ListQuote = std::is_same_v<Record, UnderlyingDomainModel> || std::is_same_v<Record, FundDomainModel>;

// Records with an optional high and low and a precision of their own. The cryptocurrency record
// stays out because its high and low are plain numbers, so it needs its own branches below.
template<typename Record>
concept Pair = std::is_same_v<Record, CurrencyPairDomainModel> || std::is_same_v<Record, PreciousMetalDomainModel>;

} // namespace

WatchlistCellViewModel::WatchlistCellViewModel(ProductCellViewModelType value)
    : item(std::move(value))
{
}

QDateTime WatchlistCellViewModel::now() const
{
    // An empty std::function tests false, so without setClock() the system's UTC time is used;
    // calling the empty function would throw.
    return clock_ ? clock_() : QDateTime::currentDateTimeUtc();
}

QString WatchlistCellViewModel::id() const
{
    return std::visit(
        [](const auto& record) -> QString {
            // Some records keep a text identifier and others a number. The choice is made at
            // compile time because QString::number() does not accept a QString. The number 42 and
            // the text "42" both give "42", so two such rows compare equal.
            if constexpr (std::is_same_v<std::decay_t<decltype(record.id)>, QString>) {
                return record.id;
            } else {
                return QString::number(record.id);
            }
        },
        item.record);
}

QString WatchlistCellViewModel::title() const
{
    // An exact lambda wins over the generic one, so only the remaining records reach
    // `record.title`. All branches have to return the same type, as std::visit demands.
    return std::visit(Overloaded {
                          [](const IndexDomainModel& index) { return index.marketsTitle.value_or(index.title); },
                          [](const CryptoDetailsDTO& crypto) { return crypto.title.value_or(QString()); },
                          [](const auto& record) { return record.title; },
                      },
                      item.record);
}

QString WatchlistCellViewModel::typeText() const
{
    // The constrained template is preferred to the plain `const auto&` fallback because it is more
    // constrained; without the constraint the two would be ambiguous for shares and funds.
    return std::visit(Overloaded {
                          [](const WarrantDomainModel& warrant) {
                              return warrant.strikeType ? K::rawValue(*warrant.strikeType) : QString();
                          },
                          [](const MiniFutureDomainModel& miniFuture) {
                              return miniFuture.strikeType ? MiniFutureDomainModel::rawValue(*miniFuture.strikeType)
                                                           : QString();
                          },
                          []<ListQuote Record>(const Record& quote) { return quote.priceCurrency.value_or(QString()); },
                          [](const auto&) { return QString(); },
                      },
                      item.record);
}

QString WatchlistCellViewModel::firstAttributeText() const
{
    return attributeText(true);
}

QString WatchlistCellViewModel::secondAttributeText() const
{
    return attributeText(false);
}

// `first` picks the bid or the high, otherwise the ask or the low. The generic branch needs both
// priceBid and priceAsk, so a new record type without them must get a branch of its own.
QString WatchlistCellViewModel::attributeText(bool first) const
{
    return std::visit(
        Overloaded {
            [](const IndexDomainModel&) { return QString(); },
            [first]<Pair Record>(const Record& pair) {
                return atPrecision(first ? pair.maxLastTraded : pair.minLastTraded, pair.precision);
            },
            [first](const CryptoDetailsDTO& crypto) {
                return formatDecimal(first ? crypto.maxLastTraded : crypto.minLastTraded, int(crypto.precision));
            },
            [first](const auto& record) { return twoDecimals(first ? record.priceBid : record.priceAsk); },
        },
        item.record);
}

QString WatchlistCellViewModel::priceText() const
{
    // Where the last price is optional an absent one counts as zero, unlike an absent high or low
    // in attributeText().
    return std::visit(
        Overloaded {
            [](const IndexDomainModel& index) { return twoDecimals(index.lastTraded); },
            []<Pair Record>(const Record& pair) { return formatDecimal(pair.lastTraded, int(pair.precision)); },
            [](const CryptoDetailsDTO& crypto) { return formatDecimal(crypto.lastTraded, int(crypto.precision)); },
            [](const auto& record) { return twoDecimals(record.lastTraded.value_or(0)); },
        },
        item.record);
}

bool WatchlistCellViewModel::hasNotification() const
{
    return std::visit(Overloaded {
                          [](const CryptoDetailsDTO& crypto) { return crypto.isNotificationReceived; },
                          [](const auto& record) { return record.notificationReceived.value_or(false); },
                      },
                      item.record);
}

ui::AttributedString WatchlistCellViewModel::changeText() const
{
    // Only the mini-future's change is optional here; an absent one is shown as no change.
    const double fraction = std::visit(
        Overloaded {
            [](const MiniFutureDomainModel& miniFuture) { return miniFuture.priceChangePct.value_or(0); },
            [](const auto& record) { return record.priceChangePct; },
        },
        item.record);
    const double size = screenType() == ScreenType::iPhone5 ? 10 : 11;
    return priceChangeText(fraction, brandFont(size, BrandFontWeight::light));
}

// Writes into whichever record the variant already holds: the lambdas take it by non-const
// reference, so the assignments land in `item` itself and the held type never changes. The caller
// must have matched the update to this row beforehand.
void WatchlistCellViewModel::update(const ProductUpdateModel& update)
{
    // In place: only price fields change, and none of these assignments can fail half-way.
    std::visit(Overloaded {
                   [&update](WarrantDomainModel& warrant) {
                       warrant.priceBid = update.priceBid;
                       warrant.priceAsk = update.priceAsk;
                       warrant.lastTraded = update.lastTraded;
                       warrant.priceChangePct = update.priceChangePct;
                       // The time is stored as it comes, absent included, with no fallback to
                       // now().
                       warrant.priceUpdateTime = update.priceUpdate;
                   },
                   [&update](MiniFutureDomainModel& miniFuture) {
                       miniFuture.priceBid = update.priceBid;
                       miniFuture.priceAsk = update.priceAsk;
                       miniFuture.lastTraded = update.lastTraded;
                       // The update's price time is not used for a mini-future.
                       miniFuture.priceChangePct = update.priceChangePct;
                   },
                   [&update]<ListQuote Record>(Record& quote) {
                       quote.priceAsk = update.priceAsk;
                       quote.priceBid = update.priceBid;
                       quote.lastTraded = update.lastTraded;
                       quote.priceChangePct = update.priceChangePct;
                       // The two record types name their time field differently. A plain `if`
                       // would not compile, since each instantiation would need both fields.
                       if constexpr (std::is_same_v<Record, UnderlyingDomainModel>) {
                           quote.priceUpdateTime = update.priceUpdate;
                       } else {
                           quote.priceDateTime = update.priceUpdate;
                       }
                   },
                   [&](IndexDomainModel& index) {
                       index.priceChangePct = update.priceChangePct;
                       index.lastTraded = update.lastTraded;
                       // value_or() evaluates its argument first, so the clock is called even when
                       // the update carries a time.
                       index.priceDateTime = update.priceUpdate.value_or(now());
                   },
                   [&]<Pair Record>(Record& pair) {
                       // An update without a high or low clears the stored one, and
                       // attributeText() then gives an empty text for it.
                       pair.maxLastTraded = update.maxLastTraded;
                       pair.minLastTraded = update.minLastTraded;
                       pair.lastTraded = update.lastTraded;
                       pair.priceChangePct = update.priceChangePct;
                       pair.priceDateTime = update.priceUpdate.value_or(now());
                   },
                   [&](CryptoDetailsDTO& crypto) {
                       // Without a high or low the row keeps its own, as the feed's adapter does.
                       crypto.maxLastTraded = update.maxLastTraded.value_or(crypto.maxLastTraded);
                       // With a stored high of 105 and low of 95, an update that carries only a
                       // high of 106 leaves 106 and 95.
                       crypto.minLastTraded = update.minLastTraded.value_or(crypto.minLastTraded);
                       crypto.lastTraded = update.lastTraded;
                       crypto.priceChangePct = update.priceChangePct;
                       crypto.priceDateTime = update.priceUpdate.value_or(now());
                   },
               },
               item.record);
}

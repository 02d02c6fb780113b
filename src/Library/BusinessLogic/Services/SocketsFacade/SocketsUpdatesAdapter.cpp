/*
 * Maps loaded records to live update records and writes live updates back into records. Templates
 * hold the assignments that several record types share, and the public overloads add what differs:
 * the name of the time field, the title, the implied volatility. Going to an update, many absent
 * numbers become 0; going back, most fields are overwritten without a test, and the crypto
 * overload is the one that falls back to values the record already holds. Identifier texts pass
 * through identifier(), which reports unusable input as 0.
 */
#include "SocketsUpdatesAdapter.h"

#include <limits>

namespace {

// The stand-by time for a quote that carries none, in UTC so that it does not depend on the
// device's time zone.
QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}

// The year's extremes and performance, copied as they are (absent stays absent).
template<typename Record>
void copyYearFields(ProductUpdateModel& update, const Record& record)
{
    update.minLastTraded = record.minLastTraded;
    update.maxLastTraded = record.maxLastTraded;
    update.priceBidMaxYear = record.priceBidMaxYear;
    update.priceBidMaxYearDate = record.priceBidMaxYearDate;
    update.priceBidMinYear = record.priceBidMinYear;
    update.priceBidMinYearDate = record.priceBidMinYearDate;
    update.ytdPerformance = record.ytdPerformance;
}

// Assigns without testing for presence, so an extreme or performance missing from the update also
// replaces the one the record held.
template<typename Record>
void applyYearFields(const ProductUpdateModel& update, Record& record)
{
    record.maxLastTraded = update.maxLastTraded;
    record.minLastTraded = update.minLastTraded;
    record.priceBidMaxYear = update.priceBidMaxYear;
    record.priceBidMaxYearDate = update.priceBidMaxYearDate;
    record.priceBidMinYear = update.priceBidMinYear;
    record.priceBidMinYearDate = update.priceBidMinYearDate;
    record.ytdPerformance = update.ytdPerformance;
}

// What the fund and the share lists have in common.
template<typename Record>
ProductUpdateModel fromListQuote(const Record& record)
{
    ProductUpdateModel update;
    update.id = SocketsUpdatesAdapter::identifier(record.id);
    update.valor = record.valor;
    update.priceAsk = record.priceAsk;
    update.priceBid = record.priceBid;
    // An absent volume becomes 0 here, and from then on it cannot be told from a real zero; the
    // same holds for the other value_or(0) fields.
    update.priceAskVolume = record.priceAskVolume.value_or(0);
    update.priceBidVolume = record.priceBidVolume.value_or(0);
    update.priceChangePct = record.priceChangePct;
    update.priceChangeAbs = record.priceChangeAbs.value_or(0);
    update.priceCurrency = record.priceCurrency;
    update.lastTraded = record.lastTraded.value_or(0);
    update.open = record.open.value_or(0);
    // Nothing is read from the record for these two, so they are set to zero explicitly.
    update.tradedVolume = 0.0;
    update.delta = 0.0;
    copyYearFields(update, record);
    return update;
}

// Leaves the record's id, valor, currency and title alone, and does not write the time: its field
// has a different name in each list record, so the callers set it.
template<typename Record>
void applyToListQuote(const ProductUpdateModel& update, Record& record)
{
    record.priceAsk = update.priceAsk;
    record.priceBid = update.priceBid;
    record.priceChangePct = update.priceChangePct;
    record.priceAskVolume = update.priceAskVolume;
    record.priceBidVolume = update.priceBidVolume;
    record.priceChangeAbs = update.priceChangeAbs;
    // The two sides name this value differently: the update's settled price is the record's
    // closing price.
    record.closing = update.priceSettled;
    record.open = update.open;
    record.lastTraded = update.lastTraded;
    applyYearFields(update, record);
}

// Pairs and metals take only the time, the change in percent, the last price and the year fields;
// bid, ask, open and settled price in the update are ignored.
template<typename Pair>
void applyToPair(const ProductUpdateModel& update, Pair& pair)
{
    pair.priceDateTime = update.priceUpdate.value_or(now());
    pair.priceChangePct = update.priceChangePct;
    pair.lastTraded = update.lastTraded;
    applyYearFields(update, pair);
}

} // namespace

// Builds the number digit by digit below zero and flips the sign at the end: "42" runs through -4
// and -42 to 42, and "-7" stays at -7. Because 0 also stands for failure, a caller cannot tell "0"
// from a malformed text.
qint64 SocketsUpdatesAdapter::identifier(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        i = 1;
    }
    // Catches both the empty text (0 == 0) and a lone sign (1 == 1).
    if (i == text.size()) {
        return 0;
    }
    // Accumulated as a negative number, whose range includes the 64-bit minimum.
    constexpr qint64 minimum = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Compares with the ASCII digits directly; QChar::isDigit() would also accept the digits
        // of other scripts, for which the subtraction below gives wrong values.
        if (c < u'0' || c > u'9') {
            return 0;
        }
        const int digit = c - u'0';
        // Tests before multiplying, since signed overflow is undefined. The division rounds toward
        // zero, which gives the lowest value that still fits: at -922337203685477580 a next digit
        // 8 passes and lands exactly on the minimum, while 9 moves the limit to
        // -922337203685477579 and is refused.
        if (value < (minimum + digit) / 10) {
            return 0;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so negating it would overflow:
        // "9223372036854775808" gives 0, but the same digits after "-" are valid.
        if (value == minimum) {
            return 0;
        }
        value = -value;
    }
    return value;
}

// Sets the time and the title only; everything else, the id included, keeps the default of a new
// update.
ProductUpdateModel SocketsUpdatesAdapter::makeProductUpdate(const TitleDomainModel& title)
{
    ProductUpdateModel update;
    update.priceUpdate = title.zurichDateTime;
    update.title = title.title;
    return update;
}

ProductUpdateModel SocketsUpdatesAdapter::makeProductUpdate(const FundDomainModel& fund)
{
    ProductUpdateModel update = fromListQuote(fund);
    // A fund without a price time is stamped with the moment of conversion.
    update.priceUpdate = fund.priceDateTime.value_or(now());
    update.title = fund.title;
    return update;
}

// Unlike the fund overload, this one leaves the title at its default.
ProductUpdateModel SocketsUpdatesAdapter::makeProductUpdate(const UnderlyingDomainModel& underlying)
{
    ProductUpdateModel update = fromListQuote(underlying);
    update.priceUpdate = underlying.priceUpdateTime.value_or(now());
    update.impliedVolatility = underlying.impliedVolatility.value_or(0);
    return update;
}

ProductUpdateModel SocketsUpdatesAdapter::makeProductUpdate(const IndexDomainModel& index)
{
    ProductUpdateModel update;
    update.id = identifier(index.id);
    update.valor = index.valor;
    update.priceChangePct = index.priceChangePct;
    update.priceUpdate = index.priceDateTime;
    update.impliedVolatility = index.impliedVolatility.value_or(0);
    update.lastTraded = index.lastTraded;
    update.open = index.open.value_or(0);
    update.title = index.title;
    update.tradedVolume = index.tradedVolume;
    update.delta = 0.0;
    copyYearFields(update, index);
    return update;
}

// A plain copy except for the id, which is parsed from text and is 0 when it is not a valid
// number.
CandlestickUpdateModel SocketsUpdatesAdapter::makeCandlestickUpdate(const CandlestickDomainModel& candlestick)
{
    CandlestickUpdateModel update;
    update.id = identifier(candlestick.id);
    update.title = candlestick.title;
    update.lastTraded = candlestick.lastTraded;
    update.low = candlestick.low;
    update.high = candlestick.high;
    update.open = candlestick.open;
    update.last = candlestick.last;
    update.increasing = candlestick.increasing;
    update.priceChangePct = candlestick.priceChangePct;
    update.priceCurrency = candlestick.priceCurrency;
    return update;
}

void SocketsUpdatesAdapter::applyUpdate(const ProductUpdateModel& update, FundDomainModel& fund)
{
    applyToListQuote(update, fund);
    // Copied without the now() fallback, so an update that has no time leaves the fund without one
    // as well.
    fund.priceDateTime = update.priceUpdate;
}

void SocketsUpdatesAdapter::applyUpdate(const ProductUpdateModel& update, UnderlyingDomainModel& underlying)
{
    applyToListQuote(update, underlying);
    underlying.impliedVolatility = update.impliedVolatility;
    underlying.priceUpdateTime = update.priceUpdate;
}

// Does not use applyToListQuote(): bid, ask and their volumes are not written to an index.
void SocketsUpdatesAdapter::applyUpdate(const ProductUpdateModel& update, IndexDomainModel& index)
{
    index.priceChangePct = update.priceChangePct;
    index.lastTraded = update.lastTraded;
    index.priceDateTime = update.priceUpdate.value_or(now());
    index.closing = update.priceSettled;
    index.open = update.open;
    index.impliedVolatility = update.impliedVolatility;
    index.priceChangeAbs = update.priceChangeAbs;
    applyYearFields(update, index);
}

void SocketsUpdatesAdapter::applyUpdate(const ProductUpdateModel& update, CurrencyPairDomainModel& pair)
{
    applyToPair(update, pair);
}

void SocketsUpdatesAdapter::applyUpdate(const ProductUpdateModel& update, PreciousMetalDomainModel& metal)
{
    applyToPair(update, metal);
}

void SocketsUpdatesAdapter::applyUpdate(const ProductUpdateModel& update, CryptoDetailsDTO& crypto)
{
    crypto.priceDateTime = update.priceUpdate.value_or(now());
    crypto.priceChangePct = update.priceChangePct;
    crypto.lastTraded = update.lastTraded;
    // Passing the record's own value as the fallback keeps the known extreme when the update has
    // none.
    crypto.maxLastTraded = update.maxLastTraded.value_or(crypto.maxLastTraded);
    crypto.minLastTraded = update.minLastTraded.value_or(crypto.minLastTraded);
    // Skipped when the update has no yearly low, so the record's earlier one survives; the yearly
    // high below works the same way.
    if (update.priceBidMinYear) {
        crypto.priceBidMinYear = update.priceBidMinYear;
    }
    if (update.priceBidMaxYear) {
        crypto.priceBidMaxYear = update.priceBidMaxYear;
    }
    crypto.priceBidMinYearDate = update.priceBidMinYearDate;
    crypto.priceBidMaxYearDate = update.priceBidMaxYearDate;
    crypto.ytdPerformance = update.ytdPerformance.value_or(crypto.ytdPerformance);
}

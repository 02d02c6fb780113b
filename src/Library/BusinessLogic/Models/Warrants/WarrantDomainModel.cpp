/*
 * Fills a warrant from one JSON object in a single pass, one read per key. The reads share one
 * RecordReader, which is given the record at the end and turns it into the Decoded result. No read
 * is checked on its own, so a failed required key does not stop the lines after it; the outcome is
 * settled in the last step. The kind of read follows the field's type: plain fields need a value
 * or a default, optional ones can stay absent.
 */
#include "WarrantDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<WarrantDomainModel> WarrantDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    WarrantDomainModel record;
    // An Id of 4711 becomes the text "4711".
    record.id = reader.identifier(QLatin1StringView("Id"));
    // The field is no optional, so absence is folded into the empty text here: a missing title and
    // a title sent as "" look the same afterwards.
    record.title = reader.lenient<QString>(QLatin1StringView("Title")).value_or(QString());
    // These three are plain doubles with no absent state, hence required: the 0 they start with
    // must not pass for a quote that never came.
    record.priceBid = reader.required<double>(QLatin1StringView("PriceBid"));
    record.priceAsk = reader.required<double>(QLatin1StringView("PriceAsk"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    // Read in two steps: the integer under the key, then its case through the given function. A
    // code without a case leaves the field empty and does not fail the record.
    record.categoryType = reader.lenientCase<K::CategoryType, qint64>(QLatin1StringView("Category"),
                                                                      &K::categoryTypeFromRawValue);
    // The same two steps from a text: "Put" finds its case, "put" does not.
    record.strikeType = reader.lenientCase<K::StrikeType, QString>(QLatin1StringView("StrikeType"),
                                                                   &K::strikeTypeFromRawValue);
    record.isin = reader.lenient<QString>(QLatin1StringView("ISIN"));
    record.name = reader.lenient<QString>(QLatin1StringView("Name"));
    record.ticker = reader.lenient<QString>(QLatin1StringView("Ticker"));
    record.valor = reader.lenient<QString>(QLatin1StringView("Valor"));
    record.priceAskVolume = reader.lenient<double>(QLatin1StringView("PriceAskVolume"));
    record.priceBidVolume = reader.lenient<double>(QLatin1StringView("PriceBidVolume"));
    record.priceChangeAbs = reader.lenient<double>(QLatin1StringView("PriceChangeAbs"));
    record.strikeLevel = reader.lenient<double>(QLatin1StringView("StrikeLevel"));
    record.exerciseDate = reader.lenient<QDateTime>(QLatin1StringView("ExerciseDate"));
    record.closing = reader.lenient<double>(QLatin1StringView("PriceSettled"));
    // Kept as text, unlike the figures around it: a JSON number under this key counts as another
    // type and leaves the field absent.
    record.ratio = reader.lenient<QString>(QLatin1StringView("Ratio"));
    record.underlyingCoverRatio = reader.lenient<double>(QLatin1StringView("UnderlyingCoverRatio"));
    record.impliedVolatility = reader.lenient<double>(QLatin1StringView("ImpliedVolatility"));
    // A Delta of 0 is stored as a present 0, while a missing one stays nullopt, so readers must
    // test for presence and not for zero.
    record.delta = reader.lenient<double>(QLatin1StringView("Delta"));
    record.priceCurrency = reader.lenient<QString>(QLatin1StringView("PriceCurrency"));
    record.leverage = reader.lenient<double>(QLatin1StringView("Leverage"));
    record.gearing = reader.lenient<double>(QLatin1StringView("Gearing"));
    record.distanceToStrikePct = reader.lenient<double>(QLatin1StringView("DistanceToStrikePct"));
    record.lastTraded = reader.lenient<double>(QLatin1StringView("LastTraded"));
    record.tradedVolume = reader.lenient<double>(QLatin1StringView("TradedVolume"));
    record.priceUpdateTime = reader.lenient<QDateTime>(QLatin1StringView("PriceDateTime"));
    // Three states: true, false and not sent. Testing the optional itself only tells whether a
    // value came, not what the flag says.
    record.isInWatchList = reader.lenient<bool>(QLatin1StringView("IsInWatchList"));
    record.isTop = reader.lenient<bool>(QLatin1StringView("IsTop"));
    record.notificationReceived = reader.lenient<bool>(QLatin1StringView("NotificationReceived"));
    record.parentName = reader.lenient<QString>(QLatin1StringView("ParentName"));
    record.barrierLevel = reader.lenient<double>(QLatin1StringView("BarrierLevel"));
    record.barrierUpperLevel = reader.lenient<double>(QLatin1StringView("BarrierUpperLevel"));
    record.eventsInRange = reader.lenient<qint64>(QLatin1StringView("EventsInRange"));
    record.tradingDaysToMaturity = reader.lenient<qint64>(QLatin1StringView("TradingDaysToMaturity"));
    record.paymentCapLevel = reader.lenient<double>(QLatin1StringView("PaymentCapLevel"));
    record.paymentAmount = reader.lenient<double>(QLatin1StringView("PaymentAmount"));
    record.companyName = reader.lenient<QString>(QLatin1StringView("CompanyName"));
    record.priceBidMaxYear = reader.lenient<double>(QLatin1StringView("PriceBidMaxYear"));
    record.priceBidMaxYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    record.priceBidMinYear = reader.lenient<double>(QLatin1StringView("PriceBidMinYear"));
    record.priceBidMinYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    record.ytdPerformance = reader.lenient<double>(QLatin1StringView("YTDPerformance"));
    record.extendedTradingHoursFlag = reader.lenient<bool>(QLatin1StringView("ExtendedTradingHoursFlag"));
    // Must stay last: the record is moved away here, and the result has to cover the reads above.
    return reader.finish(std::move(record));
}

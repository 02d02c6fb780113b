/*
 * Decodes one fund quote by passing each key through a single reader and handing the filled record
 * to finish. Required and lenient reads are mixed here, but only the required ones can fail the
 * record, so their relative order alone decides which error is reported.
 */
#include "FundDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<FundDomainModel> FundDomainModel::decode(const QJsonValue& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    FundDomainModel record;
    record.id = reader.identifier(QLatin1StringView("Id"));
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    // A lenient read between required ones does not affect the error: if "Title" is fine and both
    // "PriceAsk" and "Valor" fail, "PriceAsk" is still the key reported.
    record.name = reader.lenient<QString>(QLatin1StringView("Name"));
    record.priceAsk = reader.required<double>(QLatin1StringView("PriceAsk"));
    record.priceBid = reader.required<double>(QLatin1StringView("PriceBid"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    record.valor = reader.required<QString>(QLatin1StringView("Valor"));
    record.ticker = reader.required<QString>(QLatin1StringView("Ticker"));
    record.isin = reader.lenient<QString>(QLatin1StringView("ISIN"));
    // Stored as an optional without a fallback, so a price that was not sent stays distinct from a
    // price of 0.
    record.maxLastTraded = reader.lenient<double>(QLatin1StringView("MaxLastTraded"));
    record.minLastTraded = reader.lenient<double>(QLatin1StringView("MinLastTraded"));
    record.priceAskVolume = reader.lenient<double>(QLatin1StringView("PriceAskVolume"));
    record.priceBidVolume = reader.lenient<double>(QLatin1StringView("PriceBidVolume"));
    record.priceChangeAbs = reader.lenient<double>(QLatin1StringView("PriceChangeAbs"));
    record.closing = reader.lenient<double>(QLatin1StringView("PriceSettled"));
    record.open = reader.lenient<double>(QLatin1StringView("Open"));
    record.priceCurrency = reader.lenient<QString>(QLatin1StringView("PriceCurrency"));
    record.lastTraded = reader.lenient<double>(QLatin1StringView("LastTraded"));
    record.priceDateTime = reader.lenient<QDateTime>(QLatin1StringView("PriceDateTime"));
    // Three states are kept: true, false and not sent.
    record.isInWatchList = reader.lenient<bool>(QLatin1StringView("IsInWatchList"));
    record.notificationReceived = reader.lenient<bool>(QLatin1StringView("NotificationReceived"));
    record.priceBidMaxYear = reader.lenient<double>(QLatin1StringView("PriceBidMaxYear"));
    // Read independently of the price above, so either may be present without the other; code
    // using the pair must check both.
    record.priceBidMaxYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    record.priceBidMinYear = reader.lenient<double>(QLatin1StringView("PriceBidMinYear"));
    record.priceBidMinYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    record.ytdPerformance = reader.lenient<double>(QLatin1StringView("YTDPerformance"));
    return reader.finish(std::move(record));
}

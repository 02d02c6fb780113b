#include "IndexDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<IndexDomainModel> IndexDomainModel::decode(const QJsonValue& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    IndexDomainModel record;
    record.id = reader.identifier(QLatin1StringView("Id"));
    record.valor = reader.required<QString>(QLatin1StringView("Valor"));
    record.isin = reader.lenient<QString>(QLatin1StringView("ISIN"));
    record.name = reader.lenient<QString>(QLatin1StringView("Name"));
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.marketsTitle = reader.lenient<QString>(QLatin1StringView("MarketsTitle"));
    record.ticker = reader.lenient<QString>(QLatin1StringView("Ticker"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    record.lastTraded = reader.required<double>(QLatin1StringView("LastTraded"));
    record.priceDateTime = reader.required<QDateTime>(QLatin1StringView("PriceDateTime"));
    record.closing = reader.lenient<double>(QLatin1StringView("PriceSettled"));
    record.open = reader.lenient<double>(QLatin1StringView("Open"));
    record.impliedVolatility = reader.lenient<double>(QLatin1StringView("ImpliedVolatility"));
    record.tradedVolume = reader.lenient<double>(QLatin1StringView("TradedVolume"));
    record.maxLastTraded = reader.lenient<double>(QLatin1StringView("MaxLastTraded"));
    record.minLastTraded = reader.lenient<double>(QLatin1StringView("MinLastTraded"));
    record.priceCurrency = reader.lenient<QString>(QLatin1StringView("PriceCurrency"));
    record.hasDetails = reader.lenient<bool>(QLatin1StringView("HasDetails")).value_or(false);
    record.isInWatchList = reader.lenient<bool>(QLatin1StringView("IsInWatchList"));
    record.notificationReceived = reader.lenient<bool>(QLatin1StringView("NotificationReceived"));
    record.priceChangeAbs = reader.lenient<double>(QLatin1StringView("PriceChangeAbs"));
    record.priceBidMaxYear = reader.lenient<double>(QLatin1StringView("PriceBidMaxYear"));
    record.priceBidMaxYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    record.priceBidMinYear = reader.lenient<double>(QLatin1StringView("PriceBidMinYear"));
    record.priceBidMinYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    record.ytdPerformance = reader.lenient<double>(QLatin1StringView("YTDPerformance"));
    return reader.finish(std::move(record));
}

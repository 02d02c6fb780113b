/*
 * Decodes a mini-future quote from JSON and maps its direction to and from the text codes. decode
 * reads each field by its key through one RecordReader without checking in between, and finish
 * gives the outcome for the whole record. The two direction functions also serve the mini-futures
 * filter, so a change to their codes alters its JSON, query parameters and titles as well.
 */
#include "MiniFutureDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

std::optional<MiniFutureDomainModel::StrikeType> MiniFutureDomainModel::strikeTypeFromRawValue(const QString& raw)
{
    // The match is exact and case-sensitive, so "long" is an unknown code.
    if (raw == QLatin1StringView("Long")) {
        return StrikeType::long_;
    }
    if (raw == QLatin1StringView("Short")) {
        return StrikeType::short_;
    }
    // An empty result marks an unknown code for the reader. The codes accepted here must stay the
    // same as those rawValue gives, or an encoded filter could not be decoded again.
    return std::nullopt;
}

QString MiniFutureDomainModel::rawValue(StrikeType type)
{
    // Whatever is not long_ becomes "Short", so a third enumerator would need its own branch here
    // and in strikeTypeFromRawValue.
    return type == StrikeType::long_ ? QStringLiteral("Long") : QStringLiteral("Short");
}

Decoded<MiniFutureDomainModel> MiniFutureDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    MiniFutureDomainModel record;
    record.name = reader.optional<QString>(QLatin1StringView("Name"));
    record.priceSettled = reader.optional<double>(QLatin1StringView("PriceSettled"));
    // The type given to each read sets what the key may hold: the ratio is text and the leverage a
    // number, so a "Ratio" sent as a number fails the record.
    record.ratio = reader.optional<QString>(QLatin1StringView("Ratio"));
    record.priceCurrency = reader.optional<QString>(QLatin1StringView("PriceCurrency"));
    record.leverage = reader.optional<double>(QLatin1StringView("Leverage"));
    record.isOpenEnd = reader.optional<bool>(QLatin1StringView("IsOpenEnd"));
    record.isInWatchList = reader.optional<bool>(QLatin1StringView("IsInWatchList"));
    record.notificationReceived = reader.optional<bool>(QLatin1StringView("NotificationReceived"));
    // The next four fields are plain values, not optionals. Their initial 0 or empty text never
    // stands for a missing key, since without the key the record fails.
    record.id = reader.required<qint64>(QLatin1StringView("Id"));
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.priceBid = reader.required<double>(QLatin1StringView("PriceBid"));
    record.priceAsk = reader.required<double>(QLatin1StringView("PriceAsk"));
    record.tradedVolume = reader.optional<double>(QLatin1StringView("TradedVolume"));
    // The key is read as text and then mapped to the enumerator, so "Put" fails the record just as
    // a number would.
    record.strikeType = reader.optionalCase<StrikeType, QString>(QLatin1StringView("StrikeType"),
                                                                 &strikeTypeFromRawValue);
    record.isin = reader.optional<QString>(QLatin1StringView("ISIN"));
    record.ticker = reader.optional<QString>(QLatin1StringView("Ticker"));
    record.valor = reader.optional<QString>(QLatin1StringView("Valor"));
    record.strikeLevel = reader.optional<double>(QLatin1StringView("StrikeLevel"));
    record.exerciseDate = reader.optional<QDateTime>(QLatin1StringView("ExerciseDate"));
    record.barrierLevel = reader.optional<double>(QLatin1StringView("BarrierLevel"));
    record.distanceToStopLevel = reader.optional<double>(QLatin1StringView("DistanceToStopLossLevel"));
    record.lastTraded = reader.optional<double>(QLatin1StringView("LastTraded"));
    record.priceChangePct = reader.optional<double>(QLatin1StringView("PriceChangePct"));
    record.priceChangeAbs = reader.optional<double>(QLatin1StringView("PriceChangeAbs"));
    record.priceBidVolume = reader.optional<double>(QLatin1StringView("PriceBidVolume"));
    record.priceAskVolume = reader.optional<double>(QLatin1StringView("PriceAskVolume"));
    record.priceDateTime = reader.optional<QDateTime>(QLatin1StringView("PriceDateTime"));
    record.priceBidMaxYear = reader.optional<double>(QLatin1StringView("PriceBidMaxYear"));
    record.priceBidMaxYearDate = reader.optional<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    record.priceBidMinYear = reader.optional<double>(QLatin1StringView("PriceBidMinYear"));
    record.priceBidMinYearDate = reader.optional<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    record.ytdPerformance = reader.optional<double>(QLatin1StringView("YTDPerformance"));
    record.extendedTradingHoursFlag = reader.optional<bool>(QLatin1StringView("ExtendedTradingHoursFlag"));
    // The record is moved away here, so every field has to be set before this call.
    return reader.finish(std::move(record));
}

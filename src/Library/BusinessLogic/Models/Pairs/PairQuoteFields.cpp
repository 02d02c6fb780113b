/*
 * Reads the keys common to currency pair and precious-metal quotes into the base part of either
 * record. The decode of the derived type creates the reader and calls finish on it after this
 * returns.
 */
#include "PairQuoteFields.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

void PairQuoteFields::readFields(RecordReader& reader)
{
    id = reader.required<qint64>(QLatin1StringView("Id"));
    name = reader.optional<QString>(QLatin1StringView("Name"));
    // Read after the name although declared before it: the reads follow the documented key order,
    // not the declaration order.
    title = reader.required<QString>(QLatin1StringView("Title"));
    valor = reader.optional<QString>(QLatin1StringView("Valor"));
    ticker = reader.optional<QString>(QLatin1StringView("Ticker"));
    priceDateTime = reader.required<QDateTime>(QLatin1StringView("PriceDateTime"));
    priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    lastTraded = reader.required<double>(QLatin1StringView("LastTraded"));
    // Optional here while CryptoDetailsDTO requires it, so a pair quote without this figure
    // decodes with an absent field.
    maxLastTraded = reader.optional<double>(QLatin1StringView("MaxLastTraded"));
    minLastTraded = reader.optional<double>(QLatin1StringView("MinLastTraded"));
    averagePriceFor50days = reader.optional<double>(QLatin1StringView("AveragePriceFor50days"));
    averagePriceFor100days = reader.optional<double>(QLatin1StringView("AveragePriceFor100days"));
    averagePriceFor200days = reader.optional<double>(QLatin1StringView("AveragePriceFor200days"));
    precision = reader.decimalPlaces(QLatin1StringView("Precision"));
    isInWatchList = reader.optional<bool>(QLatin1StringView("IsInWatchList"));
    notificationReceived = reader.optional<bool>(QLatin1StringView("NotificationReceived"));
    // The highest bid comes first and each price is followed by its date, whereas CryptoDetailsDTO
    // reads both prices, lowest first, before both dates.
    priceBidMaxYear = reader.optional<double>(QLatin1StringView("PriceBidMaxYear"));
    priceBidMaxYearDate = reader.optional<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    priceBidMinYear = reader.optional<double>(QLatin1StringView("PriceBidMinYear"));
    priceBidMinYearDate = reader.optional<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    ytdPerformance = reader.optional<double>(QLatin1StringView("YTDPerformance"));
}

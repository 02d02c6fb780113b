/*
 * Decodes the full quote of one cryptocurrency with one reader, passed first to the inherited
 * readFields and then used for the key figures. Among the figures read here, only the four yearly
 * extremes may be absent.
 */
#include "CryptoDetailsDTO.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<CryptoDetailsDTO> CryptoDetailsDTO::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    CryptoDetailsDTO record;
    // Reads the keys shared with the list row first, which keeps the key order the header
    // documents.
    record.readFields(reader);
    record.open = reader.required<double>(QLatin1StringView("Open"));
    record.maxLastTraded = reader.required<double>(QLatin1StringView("MaxLastTraded"));
    record.minLastTraded = reader.required<double>(QLatin1StringView("MinLastTraded"));
    record.priceSettled = reader.required<double>(QLatin1StringView("PriceSettled"));
    record.averagePriceForFiftyDays = reader.required<double>(QLatin1StringView("AveragePriceFor50days"));
    record.averagePriceForHundredDays = reader.required<double>(QLatin1StringView("AveragePriceFor100days"));
    record.averagePriceForTwoHundredDays = reader.required<double>(QLatin1StringView("AveragePriceFor200days"));
    record.isNotificationReceived = reader.required<bool>(QLatin1StringView("NotificationReceived"));
    record.isInWatchList = reader.required<bool>(QLatin1StringView("IsInWatchList"));
    // A currency without yearly extremes still decodes, with these four fields absent. A present
    // value of the wrong type, such as a text for the lowest price, fails the record.
    record.priceBidMinYear = reader.optional<double>(QLatin1StringView("PriceBidMinYear"));
    record.priceBidMaxYear = reader.optional<double>(QLatin1StringView("PriceBidMaxYear"));
    record.priceBidMinYearDate = reader.optional<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    record.priceBidMaxYearDate = reader.optional<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    record.ytdPerformance = reader.required<double>(QLatin1StringView("YTDPerformance"));
    return reader.finish(std::move(record));
}

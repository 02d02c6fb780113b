/*
 * Reads the optional quote fields shared by several records, using the reader the calling record
 * already holds, so that the keys and their leniency are defined in one place.
 */
#include "ProductQuoteFields.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

// Returns nothing because no read here can fail the record; the caller still reads its required
// keys and calls finish itself.
void ProductQuoteFields::readLenientFields(RecordReader& reader)
{
    name = reader.lenient<QString>(QLatin1StringView("Name"));
    isin = reader.lenient<QString>(QLatin1StringView("ISIN"));
    maxLastTraded = reader.lenient<double>(QLatin1StringView("MaxLastTraded"));
    minLastTraded = reader.lenient<double>(QLatin1StringView("MinLastTraded"));
    priceChangeAbs = reader.lenient<double>(QLatin1StringView("PriceChangeAbs"));
    closing = reader.lenient<double>(QLatin1StringView("PriceSettled"));
    open = reader.lenient<double>(QLatin1StringView("Open"));
    priceCurrency = reader.lenient<QString>(QLatin1StringView("PriceCurrency"));
    isInWatchList = reader.lenient<bool>(QLatin1StringView("IsInWatchList"));
    notificationReceived = reader.lenient<bool>(QLatin1StringView("NotificationReceived"));
    priceBidMaxYear = reader.lenient<double>(QLatin1StringView("PriceBidMaxYear"));
    // Each date is read apart from its price, so one can be present while the other is absent.
    priceBidMaxYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMaxYearDate"));
    priceBidMinYear = reader.lenient<double>(QLatin1StringView("PriceBidMinYear"));
    priceBidMinYearDate = reader.lenient<QDateTime>(QLatin1StringView("PriceBidMinYearDate"));
    ytdPerformance = reader.lenient<double>(QLatin1StringView("YTDPerformance"));
}

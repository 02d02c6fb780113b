/*
 * Reads the nine keys that open both cryptocurrency records into their common base, leaving the
 * derived decode to call finish on the same reader.
 */
#include "CryptoQuoteFields.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

void CryptoQuoteFields::readFields(RecordReader& reader)
{
    id = reader.required<qint64>(QLatin1StringView("Id"));
    name = reader.optional<QString>(QLatin1StringView("Name"));
    // Optional here but required in PairQuoteFields, so the two readers are not interchangeable.
    title = reader.optional<QString>(QLatin1StringView("Title"));
    valor = reader.optional<QString>(QLatin1StringView("Valor"));
    ticker = reader.optional<QString>(QLatin1StringView("Ticker"));
    priceDateTime = reader.required<QDateTime>(QLatin1StringView("PriceDateTime"));
    priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    lastTraded = reader.required<double>(QLatin1StringView("LastTraded"));
    precision = reader.decimalPlaces(QLatin1StringView("Precision"));
}

/*
 * Decodes one price candle from a JSON object, reading its keys in a fixed order through a reader
 * that holds the first failure until the end.
 */
#include "CandlestickDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<CandlestickDomainModel> CandlestickDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    CandlestickDomainModel record;
    // The order of the reads decides which key an error names: if Title and Low are both missing,
    // it names Title.
    record.id = reader.identifier(QLatin1StringView("ProductId"));
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.lastTraded = reader.required<double>(QLatin1StringView("LastTraded"));
    record.low = reader.required<double>(QLatin1StringView("Low"));
    record.high = reader.required<double>(QLatin1StringView("High"));
    record.open = reader.required<double>(QLatin1StringView("Open"));
    record.last = reader.required<double>(QLatin1StringView("Last"));
    record.increasing = reader.required<bool>(QLatin1StringView("Increasing"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    record.priceCurrency = reader.lenient<QString>(QLatin1StringView("PriceCurrency"));
    // After a failure the record holds empty values, which finish() discards in favour of the
    // error.
    return reader.finish(std::move(record));
}

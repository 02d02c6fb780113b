/*
 * Decodes one index quote in two stages sharing one reader: the required keys are read here in the
 * order that settles which failure is reported, then the lenient ones, partly through the base's
 * shared method.
 */
#include "IndexDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<IndexDomainModel> IndexDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    IndexDomainModel record;
    record.id = reader.identifier(QLatin1StringView("Id"));
    record.valor = reader.required<QString>(QLatin1StringView("Valor"));
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    record.lastTraded = reader.required<double>(QLatin1StringView("LastTraded"));
    record.priceDateTime = reader.required<QDateTime>(QLatin1StringView("PriceDateTime"));
    // Fills only the shared optional fields; the base's four required ones must be read here, as
    // above.
    record.readLenientFields(reader);
    record.marketsTitle = reader.lenient<QString>(QLatin1StringView("MarketsTitle"));
    record.ticker = reader.lenient<QString>(QLatin1StringView("Ticker"));
    record.impliedVolatility = reader.lenient<double>(QLatin1StringView("ImpliedVolatility"));
    record.tradedVolume = reader.lenient<double>(QLatin1StringView("TradedVolume"));
    // The fallback merges a flag that was not sent with one sent as false.
    record.hasDetails = reader.lenient<bool>(QLatin1StringView("HasDetails")).value_or(false);
    return reader.finish(std::move(record));
}

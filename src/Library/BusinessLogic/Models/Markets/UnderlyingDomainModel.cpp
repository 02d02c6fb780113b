/*
 * Decodes one share quote through a single RecordReader, which each field read goes through and
 * whose finish call turns the filled record into the result. The seven required keys come first,
 * in the order the header documents, and the lenient ones follow.
 */
#include "UnderlyingDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<UnderlyingDomainModel> UnderlyingDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    UnderlyingDomainModel record;
    record.id = reader.identifier(QLatin1StringView("Id"));
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.priceAsk = reader.required<double>(QLatin1StringView("PriceAsk"));
    record.priceBid = reader.required<double>(QLatin1StringView("PriceBid"));
    record.priceChangePct = reader.required<double>(QLatin1StringView("PriceChangePct"));
    record.valor = reader.required<QString>(QLatin1StringView("Valor"));
    record.ticker = reader.required<QString>(QLatin1StringView("Ticker"));
    // Fills the lenient fields inherited from ProductQuoteFields. The required inherited ones,
    // such as id and valor, are read above, so both parts are needed to fill the base.
    record.readLenientFields(reader);
    record.priceAskVolume = reader.lenient<double>(QLatin1StringView("PriceAskVolume"));
    record.priceBidVolume = reader.lenient<double>(QLatin1StringView("PriceBidVolume"));
    record.impliedVolatility = reader.lenient<double>(QLatin1StringView("ImpliedVolatility"));
    record.lastTraded = reader.lenient<double>(QLatin1StringView("LastTraded"));
    record.priceUpdateTime = reader.lenient<QDateTime>(QLatin1StringView("PriceDateTime"));
    record.topWarrantsCount = reader.lenient<qint64>(QLatin1StringView("TopWarrantsCount"));
    return reader.finish(std::move(record));
}

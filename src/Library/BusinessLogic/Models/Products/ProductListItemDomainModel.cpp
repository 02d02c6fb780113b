/*
 * Decodes one search list entry, in which only the identifier is required.
 */
#include "ProductListItemDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<ProductListItemDomainModel> ProductListItemDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    ProductListItemDomainModel record;
    // Read with required rather than identifier, because this record keeps the number as an
    // integer where UnderlyingDomainModel keeps text.
    record.id = reader.required<qint64>(QLatin1StringView("Id"));
    record.valor = reader.optional<QString>(QLatin1StringView("Valor"));
    record.isin = reader.optional<QString>(QLatin1StringView("ISIN"));
    record.ticker = reader.optional<QString>(QLatin1StringView("Ticker"));
    record.title = reader.optional<QString>(QLatin1StringView("Title"));
    return reader.finish(std::move(record));
}

/*
 * Decodes a product alert record from JSON, taking both the product id and the product type as
 * 64-bit integers.
 */
#include "ProductAlertDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

std::optional<ProductAlertDomainModel::ProductType> ProductAlertDomainModel::productTypeFromRawValue(qint64 raw)
{
    // The range is tested on the full 64-bit number, before the cast could narrow it. Both ends
    // are valid: index and mf pass, one below index or one above mf gives none, and whatever lies
    // between is cast without a lookup.
    if (raw < rawValue(ProductType::index) || raw > rawValue(ProductType::mf)) {
        return std::nullopt;
    }
    return static_cast<ProductType>(raw);
}

Decoded<ProductAlertDomainModel> ProductAlertDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    ProductAlertDomainModel record;
    record.productId = reader.required<qint64>(QLatin1StringView("ProductId"));
    record.productName = reader.required<QString>(QLatin1StringView("ProductName"));
    record.productType = reader.requiredCase<ProductType, qint64>(QLatin1StringView("ProductType"),
                                                                  &productTypeFromRawValue);
    return reader.finish(std::move(record));
}

/*
 * Decodes a notification record and translates its product type to and from a text code. Both
 * directions search the same table, so they cannot disagree, and a new product type needs a row
 * there to be readable at all.
 */
#include "NotificationDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

namespace {

struct Code {
    NotificationDomainModel::ProductType type;
    const char* raw;
};

// The codes cannot be computed from the enum's positions: etf stands at position 6 but has code
// "8".
constexpr Code codes[] = {
    { NotificationDomainModel::ProductType::news, "0" },
    { NotificationDomainModel::ProductType::index, "1" },
    { NotificationDomainModel::ProductType::underlying, "2" },
    { NotificationDomainModel::ProductType::warrant, "3" },
    { NotificationDomainModel::ProductType::currencyPair, "4" },
    { NotificationDomainModel::ProductType::preciousMetal, "5" },
    { NotificationDomainModel::ProductType::etf, "8" },
    { NotificationDomainModel::ProductType::mf, "9" },
};

} // namespace

std::optional<NotificationDomainModel::ProductType> NotificationDomainModel::productTypeFromRawValue(const QString& raw)
{
    for (const Code& code : codes) {
        // The whole text must match, so "05" is not read as "5" and gives none.
        if (raw == QLatin1StringView(code.raw)) {
            return code.type;
        }
    }
    return std::nullopt;
}

QString NotificationDomainModel::rawValue(ProductType type)
{
    for (const Code& code : codes) {
        if (code.type == type) {
            return QString::fromLatin1(code.raw);
        }
    }
    // Reached only for a type that has no row in the table.
    return QString();
}

Decoded<NotificationDomainModel> NotificationDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    NotificationDomainModel record;
    record.productId = reader.required<QString>(QLatin1StringView("ProductId"));
    record.productType = reader.requiredCase<ProductType, QString>(QLatin1StringView("ProductTypeId"),
                                                                   &productTypeFromRawValue);
    return reader.finish(std::move(record));
}

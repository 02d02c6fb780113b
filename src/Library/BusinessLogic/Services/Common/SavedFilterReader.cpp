#include "Library/BusinessLogic/Services/Common/SavedFilterReader.h"

#include <cmath>
#include <limits>

std::optional<ProductFilterModel> SavedFilterReader::productFilter(const QJsonValue& reply)
{
    const QJsonValue productId = reply.toObject().value(QStringLiteral("ProductId"));
    if (!productId.isDouble()) {
        return std::nullopt;
    }
    const double number = productId.toDouble();
    // JSON keeps every number as a double; only a whole number within the 64-bit range is an
    // integer.
    if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) >= 9.2e18) {
        return std::nullopt;
    }
    return ProductFilterModel { QString::number(static_cast<qint64>(number)), QString() };
}

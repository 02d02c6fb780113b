#pragma once

#include <QString>

#include <optional>

namespace K {

// The product an alert editor is opened for. Its criteria name what an alert watches; a
// criterion's raw value is the text of the alert records' "Criterion" field.
class AlertModuleType
{
public:
    enum class Criteria { volume, price, strike, expiry, distance, news };
};

// "Volume", "Price", "StrikePrice", "Expiry", "StrikeDistance", "News".
QString rawValue(AlertModuleType::Criteria criteria);
// Exact, case-sensitive match of a raw value; any other text gives no criterion.
std::optional<AlertModuleType::Criteria> criteriaFromRawValue(const QString& raw);
// The criterion's localized title for the editor's rows.
QString title(AlertModuleType::Criteria criteria);

} // namespace K

#include "Library/Constants/AlertModuleType.h"

#include "Platform/Core/StringTable.h"

namespace K {

namespace {

using Criteria = AlertModuleType::Criteria;

constexpr Criteria kAllCriteria[] = { Criteria::volume, Criteria::price,    Criteria::strike,
                                      Criteria::expiry, Criteria::distance, Criteria::news };

} // namespace

QString rawValue(AlertModuleType::Criteria criteria)
{
    switch (criteria) {
    case Criteria::volume: return QStringLiteral("Volume");
    case Criteria::price: return QStringLiteral("Price");
    case Criteria::strike: return QStringLiteral("StrikePrice");
    case Criteria::expiry: return QStringLiteral("Expiry");
    case Criteria::distance: return QStringLiteral("StrikeDistance");
    case Criteria::news: return QStringLiteral("News");
    }
    return {};
}

std::optional<AlertModuleType::Criteria> criteriaFromRawValue(const QString& raw)
{
    for (Criteria criteria : kAllCriteria) {
        if (rawValue(criteria) == raw) {
            return criteria;
        }
    }
    return std::nullopt;
}

QString title(AlertModuleType::Criteria criteria)
{
    const StringTable& table = StringTable::localizable();
    switch (criteria) {
    case Criteria::volume: return table.localized(QStringLiteral("setAlert.criteria.volume"), QStringLiteral("Volume"));
    case Criteria::price: return table.localized(QStringLiteral("setAlert.criteria.price"), QStringLiteral("Price"));
    case Criteria::strike:
        return table.localized(QStringLiteral("setAlert.criteria.strikePrice"), QStringLiteral("Strike price (CHF)"));
    case Criteria::expiry:
        return table.localized(QStringLiteral("setAlert.criteria.expiry"), QStringLiteral("Time to expiry (in days)"));
    case Criteria::distance:
        return table.localized(QStringLiteral("setAlert.criteria.distance"), QStringLiteral("Distance to strike (%)"));
    case Criteria::news:
        return table.localized(QStringLiteral("setAlert.criteria.news"), QStringLiteral("Receive news?"));
    }
    return {};
}

} // namespace K

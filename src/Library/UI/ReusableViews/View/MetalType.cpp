/*
 * Maps a pair name to a metal, and a metal to its display name and dot colours. The colour tables
 * are indexed by the enum's value, so their entries have to keep the order of MetalType.
 */
#include "Library/UI/ReusableViews/View/MetalType.h"

#include "Library/Extensions/ColorFromHex.h"

#include <QStringList>

#include <array>

namespace {

// Ordered gold, silver, platinum, palladium; a new metal needs an entry in both tables.
constexpr std::array<const char*, 4> kFillColors { "FDD94D", "F2F2F2", "F1F1F1", "BFBDBE" };
constexpr std::array<const char*, 4> kBorderColors { "FDD94D", "E6E6E6", "B6B6B6", "BFBDBE" };

} // namespace

std::optional<MetalType> metalTypeFromPairName(const QString& pairName)
{
    // "XAU/USD" gives XAU first and so gold, while "XAUUSD" stays one part and matches nothing. An
    // empty name or a lone "/" leaves no parts, and front() must not be called then.
    const QStringList parts = pairName.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    const QString& first = parts.front();
    if (first == u"XAU") {
        return MetalType::gold;
    }
    if (first == u"XAG") {
        return MetalType::silver;
    }
    if (first == u"XPT") {
        return MetalType::platinum;
    }
    if (first == u"XPD") {
        return MetalType::palladium;
    }
    return std::nullopt;
}

QString name(MetalType type)
{
    switch (type) {
    case MetalType::gold: return QStringLiteral("GOLD");
    case MetalType::silver: return QStringLiteral("SILVER");
    case MetalType::platinum: return QStringLiteral("PLATINUM");
    case MetalType::palladium: return QStringLiteral("PALLADIUM");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

MetalColors colors(MetalType type)
{
    const auto index = static_cast<std::size_t>(type);
    return { colorFromHex(QString::fromLatin1(kFillColors[index])),
             colorFromHex(QString::fromLatin1(kBorderColors[index])) };
}

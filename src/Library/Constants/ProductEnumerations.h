#pragma once

#include <QString>

#include <optional>

// The product enumerations that several screens and records share. Other members of K are
// declared next to the code that owns them (K/ApiRoutes.h, Errors/ErrorsConstant.h, the price
// feed's K::Socket, the statistics' K::Stats, the charts' K::Chart, ...).
namespace K {

// Which share universe a list shows.
enum class UnderlyingType { smi, midcap };

// Which fund universe a list shows.
enum class FundType { etf, mf };

// The category of one of the bank's warrants; raw values start at 1.
enum class CategoryType : int { warrants = 1, knockOut = 2, range = 3 };

constexpr int rawValue(CategoryType type)
{
    return static_cast<int>(type);
}

// 1, 2, 3 give their category; anything else gives no value.
constexpr std::optional<CategoryType> categoryTypeFromRawValue(qint64 raw)
{
    if (raw < 1 || raw > 3) {
        return std::nullopt;
    }
    return static_cast<CategoryType>(raw);
}

// The localized long title ("Warrants", "Knock-out warrants", "Range warrants").
QString title(CategoryType type);
// The localized short title ("Warrants", "Knock-out", "Range").
QString shortTitle(CategoryType type);

// The option side of a warrant or mini-future; the raw value is the wire form.
enum class StrikeType { put, call };

QString rawValue(StrikeType type);
// Exactly "Put" or "Call" (letter case matters); anything else gives no value.
std::optional<StrikeType> strikeTypeFromRawValue(const QString& raw);

} // namespace K

#include "Library/Extensions/NumberFormatting.h"

#include "Platform/Core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

QString formatDecimal(double value, int precision)
{
    return NumberText::fixed(value, precision);
}

QString formatNumber(std::optional<double> value)
{
    if (!value || !std::isfinite(*value)) {
        return QStringLiteral("0");
    }
    // Shortest round-trip digits in plain positional form, as many fraction digits as needed.
    std::array<char, 400> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                            std::chars_format::fixed);
    if (error != std::errc()) {
        return QStringLiteral("0");
    }
    return QString::fromLatin1(buffer.data(), qsizetype(end - buffer.data()));
}

QString formatPercent(std::optional<double> fraction)
{
    if (!fraction) {
        return NumberText::shortest(0.0) + QLatin1Char('%');
    }
    return formatDecimal(*fraction * 100.0, 2) + QLatin1Char('%');
}

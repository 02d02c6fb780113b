#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"

#include "Platform/Core/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace ProductSorting {

bool isByPriceChange()
{
    return UserDefaults::standard().integerForKey(QString::fromLatin1(kSortingTypeKey)) == kByPriceChange;
}

QList<uint> titleKey(const QString& title)
{
    // QString::toLower() uses the Unicode case tables only, never the locale.
    return title.toLower().normalized(QString::NormalizationForm_C).toUcs4();
}

double changeKey(double priceChangePct, int precision)
{
    // In whole billionths of a percent first, so that a fraction such as 0.01225 (stored as
    // 0.0122499...) counts as the 1.225 % it stands for; then rounded in integers.
    constexpr int kDigits = 9;
    precision = std::clamp(precision, 0, kDigits);
    const double percent = priceChangePct * 100;
    if (!std::isfinite(percent) || std::abs(percent) > 1e9) {
        return percent;
    }
    const qint64 billionths = std::llround(percent * 1e9);
    qint64 divisor = 1;
    for (int i = precision; i < kDigits; ++i) {
        divisor *= 10;
    }
    qint64 quotient = billionths / divisor;
    const qint64 remainder = billionths % divisor;
    if (2 * std::abs(remainder) >= divisor) {
        quotient += billionths < 0 ? -1 : 1;
    }
    return double(quotient) / std::pow(10.0, precision);
}

} // namespace ProductSorting

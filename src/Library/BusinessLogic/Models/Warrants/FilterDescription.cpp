/*
 * Builds the texts that describe a filter. titles turns the set criteria into a list, summary
 * joins such a list, and attributedDescription wraps it in a styled header. The number helpers
 * make query texts, and an empty optional from them tells the caller to leave the parameter out.
 */
#include "FilterDescription.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Core/NumberText.h"
#include "Platform/Core/StringTable.h"

#include <cmath>

namespace {

QString localized(const char* key, const char* englishDefault)
{
    return StringTable::localizable().localized(QString::fromLatin1(key), QString::fromUtf8(englishDefault));
}

constexpr double headerFontSize = 15;
constexpr const char* prefixColor = "#4c4c4c";
constexpr const char* textColor = "#141e55";

} // namespace

QStringList FilterDescription::titles(const Criteria& criteria)
{
    QStringList result;
    if (!criteria.productTitle.isEmpty()) {
        result.append(criteria.productTitle);
    }
    if (criteria.strikeTypeCode) {
        result.append(*criteria.strikeTypeCode);
    }
    if (criteria.hasMaturity) {
        result.append(localized("filter.maturity.title", "Maturity"));
    }
    if (criteria.hasStrikePrice) {
        result.append(localized("filter.price.type.title", "Strike Price"));
    }
    if (criteria.hasCategories) {
        result.append(localized("filter.category.title", "Category"));
    }
    if (criteria.hasTradedVolume) {
        result.append(localized("filter.traded.volume.title", "Min. Traded volume"));
    }
    return result;
}

QString FilterDescription::summary(const QStringList& titles)
{
    QString text;
    for (const QString& title : titles) {
        // The test is on the text so far, not on the position: an empty title followed by "Put"
        // gives "Put", but "Put" followed by an empty title gives "Put, ".
        if (text.isEmpty()) {
            text = title;
        } else {
            text += QStringLiteral(", ") + title;
        }
    }
    return text;
}

ui::AttributedString FilterDescription::attributedDescription(const QStringList& titles, bool isProductPreset)
{
    auto run = [](const char* color) {
        ui::AttributedString::Attributes attributes;
        attributes.font = brandFont(headerFontSize, BrandFontWeight::regular);
        attributes.color = colorFromHex(QString::fromLatin1(color));
        return attributes;
    };
    // Only the number of titles is compared, not which ones they are. titles can yield six at
    // most, so adding a criterion there means changing these counts too.
    const qsizetype allCriteria = isProductPreset ? 5 : 6;
    ui::AttributedString header;
    if (titles.size() == allCriteria) {
        header.append(localized("warrants.filters.label.allFilters", "Filtered by all criteria"), run(textColor));
    } else {
        header.append(localized("warrants.filters.label.prefix.title", "Filtered by:") + QLatin1Char(' '),
                      run(prefixColor));
        header.append(summary(titles), run(textColor));
    }
    return header;
}

std::optional<QString> FilterDescription::integerText(double value)
{
    // Every double in [-2^63, 2^63) truncates to a value that fits 64 signed bits.
    constexpr double twoTo63 = 9223372036854775808.0;
    // NaN makes both comparisons false, so only the finite test stops it. The upper bound is
    // exclusive because 2^63 is one more than the largest qint64, and casting a value outside the
    // range is undefined behaviour.
    if (!std::isfinite(value) || value < -twoTo63 || value >= twoTo63) {
        return std::nullopt;
    }
    return QString::number(static_cast<qint64>(std::trunc(value)));
}

std::optional<QString> FilterDescription::decimalText(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return NumberText::shortest(value);
}

QString FilterDescription::flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

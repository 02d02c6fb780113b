#pragma once

#include "Platform/Core/AttributedString.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the warrant and mini-future filters share: the titles of the criteria that are set, the
// summary and header texts built from them, and the texts of their number parameters.
class FilterDescription
{
public:
    struct Criteria {
        QString productTitle;                  // empty when no product is set
        std::optional<QString> strikeTypeCode; // "Put", "Call", "Long" or "Short"
        bool hasMaturity = false;              // both bounds set
        bool hasStrikePrice = false;           // both bounds set
        bool hasCategories = false;            // present and not empty (warrants only)
        bool hasTradedVolume = false;
    };

    // In this order: the product's title (when set and not empty), the strike type's code,
    // "Maturity", "Strike Price", "Category", "Min. Traded volume" (localized).
    static QStringList titles(const Criteria& criteria);

    // The titles joined with ", " (an empty title adds nothing while the text is still empty).
    static QString summary(const QStringList& titles);

    // The header of a filtered list: "Filtered by all criteria" when the count of titles is 5 on
    // a product's list (isProductPreset) or 6 on the list of all products; otherwise
    // "Filtered by: " followed by the summary. Brand font, regular, 15 points.
    static ui::AttributedString attributedDescription(const QStringList& titles, bool isProductPreset);

    // A number truncated toward zero and written as a decimal integer (1234.9 -> "1234",
    // -0.5 -> "0"); none for a number that is not finite or lies outside 64 signed bits.
    static std::optional<QString> integerText(double value);

    // The shortest text that reads back as the same number, with at least one decimal
    // (100 -> "100.0"); none for a number that is not finite.
    static std::optional<QString> decimalText(double value);

    // "true" or "false".
    static QString flagText(bool flag);
};

/*
 * Rounds the fraction to a percentage first and lets that one number decide the sign, digits and
 * colour, so that they agree: 0.00004 is 0.004 percent, rounds to 0 and gets neither a "+" nor the
 * gain colour.
 */
#include "Library/Extensions/PriceChangeText.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/NumberFormatting.h"

#include <cmath>

ui::AttributedString priceChangeText(double fraction, const QFont& font)
{
    const double percent = std::round(fraction * 100 * 100) / 100;
    const QString text = (percent > 0 ? QStringLiteral("+") : QString()) + formatDecimal(percent, 2) + QLatin1Char('%');
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.color = priceChangeColor(percent);
    return ui::AttributedString(text, attributes);
}

QColor priceChangeColor(double roundedPercent)
{
    if (roundedPercent > 0) {
        return colorFromHex(QStringLiteral("008675"));
    }
    if (roundedPercent < 0) {
        return colorFromHex(QStringLiteral("971B30"));
    }
    return QColor(0, 0, 0);
}

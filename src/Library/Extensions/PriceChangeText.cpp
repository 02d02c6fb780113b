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
    if (percent > 0) {
        attributes.color = colorFromHex(QStringLiteral("008675"));
    } else if (percent < 0) {
        attributes.color = colorFromHex(QStringLiteral("971B30"));
    } else {
        attributes.color = QColor(0, 0, 0);
    }
    return ui::AttributedString(text, attributes);
}

/*
 * Formats a row's price change and detects whether an update differs from the stored candlestick;
 * writing the new values is left to the caller.
 */
#include "CandlestickCellViewModel.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/Extensions/ScreenType.h"

CandlestickCellViewModel::CandlestickCellViewModel(Item value)
    : item(std::move(value))
{
}

double CandlestickCellViewModel::textSize()
{
    return screenType() == ScreenType::iPhone5 ? 10 : 11;
}

// The stored change is a fraction: 0.01234 becomes 1.234, then "+1.23%". Adding 0.0 turns a
// negative zero into plain zero, so a tiny fall that rounds away shows no minus sign.
ui::AttributedString CandlestickCellViewModel::attributedPriceChange() const
{
    // Rounded once, by the text: the sign and the colour follow what the row shows.
    const double rounded = formatDecimal(item.model.priceChangePct * 100, 2).toDouble() + 0.0;
    QString text = formatDecimal(rounded, 2) + QLatin1Char('%');
    ui::TextAttributes attributes;
    attributes.font = brandFont(textSize(), BrandFontWeight::bold);
    if (rounded > 0) {
        text.prepend(QLatin1Char('+'));
        attributes.color = colorFromHex(QStringLiteral("#008675"));
    } else if (rounded < 0) {
        attributes.color = colorFromHex(QStringLiteral("#971B30"));
    } else {
        attributes.color = QColor(Qt::black);
    }
    return ui::AttributedString(text, attributes);
}

void CandlestickCellViewModel::markUpdated(const CandlestickUpdateModel& update)
{
    const CandlestickDomainModel& model = item.model;
    // Compares raw values, not the rounded text: 0.01231 and 0.01232 differ although both read
    // "+1.23%". Each call overwrites the flag, so read it before the next update.
    isUpdated = update.title != model.title || update.lastTraded != model.lastTraded || update.low != model.low
        || update.high != model.high || update.open != model.open || update.last != model.last
        || update.increasing != model.increasing || update.priceChangePct != model.priceChangePct;
}

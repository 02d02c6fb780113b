/*
 * Rebuilds the axis labels on every configure() and spreads them evenly over the same screen-based
 * width on which the rows place their candlesticks.
 */
#include "CandlestickValuesView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

#include <cmath>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

// Where the candlesticks start, and the parts of the row beside their drawing area.
constexpr qreal kAxisLeft = 112;
// Comes to the same 185 points as in CandlestickView; change both together, or the labels drift
// away from the grid lines.
constexpr qreal kOutsideDrawing = 112 + 63 + 5 + 5;

ui::AttributedString labelText(double value)
{
    const bool whole = std::trunc(value) == value;
    ui::TextAttributes attributes;
    attributes.font = brandFont(12, BrandFontWeight::regular);
    if (value > 0) {
        attributes.color = colorFromHex(QStringLiteral("#008675"));
    } else if (value < 0) {
        attributes.color = colorFromHex(QStringLiteral("#971B30"));
    } else {
        attributes.color = QColor(Qt::black);
    }
    // Adding 0.0 turns a negative zero into a plain one, so it is formatted without a minus sign.
    return ui::AttributedString(formatDecimal(value + 0.0, whole ? 0 : 1) + QLatin1Char('%'), attributes);
}

} // namespace

CandlestickValuesView::CandlestickValuesView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
}

void CandlestickValuesView::configure(const std::vector<double>& values)
{
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        delete child;
    }
    const qreal drawingWidth = ui::Screen::main().bounds().width() - kOutsideDrawing;
    // Five values on a 375-point screen are 190 / 4 = 47.5 apart, at 112, 159.5 and so on. Fewer
    // than two values would divide by zero or wrap the unsigned size.
    const qreal step = values.size() < 2 ? 0 : drawingWidth / qreal(values.size() - 1);
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) {
            continue;
        }
        auto* label = new ui::Label(this);
        label->setAttributedText(labelText(values[i]));
        label->show();
        Layout::equal(label, A::left, this, A::left, kAxisLeft + qreal(i) * step);
        Layout::equal(label, A::centerY, this, A::centerY);
    }
}

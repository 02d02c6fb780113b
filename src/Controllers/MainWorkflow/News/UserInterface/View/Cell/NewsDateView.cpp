/*
 * Lays out the two labels of the date badge around its horizontal middle line. Both are made in
 * the constructor, so their constraints are in place before the row sets any text. The texts come
 * from outside, through the accessors.
 */
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsDateView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

// Fixes only the horizontal position; each caller adds the vertical constraint that sets its label
// above or below the middle.
ui::Label* makeLabel(QWidget* parent, BrandFontWeight weight)
{
    auto* label = new ui::Label(parent);
    label->setTextColor(colorFromHex(QStringLiteral("#4c4c4c")));
    label->setFont(brandFont(16, weight));
    label->setAlignment(Qt::AlignCenter);
    Layout::equal(label, A::centerX, parent, A::centerX);
    return label;
}

} // namespace

NewsDateView::NewsDateView(QWidget* parent)
    : QWidget(parent)
{
    dayLabel();
    monthLabel();
}

ui::Label* NewsDateView::dayLabel()
{
    if (!dayLabel_) {
        dayLabel_ = makeLabel(this, BrandFontWeight::light);
        // The day ends where the month begins: in a badge 44 high both meet at 22.
        Layout::equal(dayLabel_, A::bottom, this, A::centerY);
    }
    return dayLabel_;
}

ui::Label* NewsDateView::monthLabel()
{
    if (!monthLabel_) {
        monthLabel_ = makeLabel(this, BrandFontWeight::regular);
        Layout::equal(monthLabel_, A::top, this, A::centerY);
    }
    return monthLabel_;
}

/*
 * Builds a badge's title label as a child of the badge and constrains only its centre, leaving
 * width and height to the label.
 */
#include "Library/UI/ReusableViews/View/BadgeLabel.h"

#include "Library/Extensions/BrandFont.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

ui::Label* makeBadgeLabel(QWidget* badge, const QColor& color)
{
    using A = ui::LayoutAttribute;
    auto* label = new ui::Label(badge);
    label->setTextColor(color);
    label->setFont(brandFont(12, BrandFontWeight::bold));
    label->setAlignment(Qt::AlignCenter);
    // A child added to an already visible parent stays hidden until shown.
    label->show();
    ui::Layout::equal(label, A::centerX, badge, A::centerX);
    ui::Layout::equal(label, A::centerY, badge, A::centerY);
    return label;
}

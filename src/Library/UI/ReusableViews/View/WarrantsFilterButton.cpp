/*
 * Styles the shadowed button for the filter bar; setTitleText() writes both the `title` member and
 * the shown title, which keeps them the same.
 */
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"

WarrantsFilterButton::WarrantsFilterButton(QWidget* parent)
    : ShadowButton(parent)
{
    setTitleColor(colorFromHex(QStringLiteral("141e55")));
    setFont(brandFont(15, BrandFontWeight::regular));
    setTitleAlignment(Qt::AlignHCenter);
}

void WarrantsFilterButton::setTitleText(const QString& text)
{
    title = text;
    setTitle(text);
}

/*
 * Makes a label with the brand font and alignment, and colours it only when a hex text is given;
 * otherwise the colour is the caller's to set.
 */
#include "KitLabel.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"

ui::Label* makeKitLabel(QWidget* parent, double size, BrandFontWeight weight, const QString& colorHex,
                        Qt::Alignment alignment)
{
    auto* label = new ui::Label(parent);
    label->setFont(brandFont(size, weight));
    if (!colorHex.isEmpty()) {
        label->setTextColor(colorFromHex(colorHex));
    }
    label->setAlignment(alignment);
    return label;
}

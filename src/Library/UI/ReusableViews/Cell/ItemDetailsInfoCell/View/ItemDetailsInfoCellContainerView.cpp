/*
 * Stacks the title, volume and price of one bid or ask block. Each label hangs on the bottom of
 * the one above, so asking for the price makes the volume as well. The title is fixed by the
 * constructor; the owning cell sets the other two through their accessors.
 */
#include "ItemDetailsInfoCellContainerView.h"

#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

ItemDetailsInfoCellContainerView::ItemDetailsInfoCellContainerView(bool isAsk, QWidget* parent)
    : QWidget(parent)
{
    typeLabel()->setText((isAsk ? L10n::ask() : L10n::bid()).toUpper());
}

ui::Label* ItemDetailsInfoCellContainerView::typeLabel()
{
    if (!typeLabel_) {
        typeLabel_ = makeKitLabel(this, 20, BrandFontWeight::regular, QStringLiteral("#4c4c4c"), Qt::AlignLeft);
        Layout::equal(typeLabel_, A::top, this, A::top, 16);
        Layout::equal(typeLabel_, A::left, this, A::left, 8);
    }
    return typeLabel_;
}

ui::Label* ItemDetailsInfoCellContainerView::volumeValueLabel()
{
    if (!volumeValueLabel_) {
        volumeValueLabel_ = makeKitLabel(this, 12, BrandFontWeight::regular, QStringLiteral("#4c4c4c"), Qt::AlignRight);
        // The negative offset lets the volume start 2 above the title's bottom edge.
        Layout::equal(volumeValueLabel_, A::top, typeLabel(), A::bottom, -2);
        Layout::equal(volumeValueLabel_, A::right, this, A::right, -8);
    }
    return volumeValueLabel_;
}

ui::Label* ItemDetailsInfoCellContainerView::priceLabel()
{
    if (!priceLabel_) {
        priceLabel_ = makeKitLabel(this, 20, BrandFontWeight::regular, QStringLiteral("#141e55"), Qt::AlignRight);
        Layout::equal(priceLabel_, A::top, volumeValueLabel(), A::bottom, 6);
        Layout::equal(priceLabel_, A::right, this, A::right, -8);
        // Closes the column: with labels 24, 14 and 24 high the block needs 16 + 24 - 2 + 14 + 6 +
        // 24 + 16 = 98.
        Layout::equal(priceLabel_, A::bottom, this, A::bottom, -16);
    }
    return priceLabel_;
}

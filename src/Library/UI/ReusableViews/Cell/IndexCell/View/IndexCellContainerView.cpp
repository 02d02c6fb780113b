/*
 * Lays out the index card and fills it from a view model. Each accessor makes its label on the
 * first call and adds the label's constraints at the same time. The price is centred on the title
 * and the change stands on the date's bottom edge, so asking for either makes its partner too. The
 * first fill() therefore builds the card, and later ones only replace texts and colours.
 */
#include "IndexCellContainerView.h"

#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

IndexCellContainerView::IndexCellContainerView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook* look = ui::ViewLook::of(this);
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.4, QPointF(0, 2), 2 });
    // The texts lie on the fill, whose colour (and alpha) follows every price of the index.
    look->setShadowFollowsBackground(true);
}

ui::Label* IndexCellContainerView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeKitLabel(this, 15, BrandFontWeight::light, QString(), Qt::AlignLeft);
        Layout::equal(titleLabel_, A::top, this, A::top, 9);
        Layout::equal(titleLabel_, A::left, this, A::left, 8);
    }
    return titleLabel_;
}

ui::Label* IndexCellContainerView::priceLabel()
{
    if (!priceLabel_) {
        priceLabel_ = makeKitLabel(this, 15, BrandFontWeight::xLight, QString(), Qt::AlignRight);
        // Offsets are added to the other view's edge, so an inset from the right or bottom is
        // negative: on a card 300 wide the price ends at 292.
        Layout::equal(priceLabel_, A::right, this, A::right, -8);
        Layout::equal(priceLabel_, A::centerY, titleLabel(), A::centerY);
    }
    return priceLabel_;
}

ui::Label* IndexCellContainerView::dateLabel()
{
    if (!dateLabel_) {
        // The attributed text brings its own fonts and colours.
        dateLabel_ = new ui::Label(this);
        dateLabel_->setAlignment(Qt::AlignLeft);
        Layout::equal(dateLabel_, A::left, titleLabel(), A::left);
        Layout::equal(dateLabel_, A::bottom, this, A::bottom, -10);
    }
    return dateLabel_;
}

ui::Label* IndexCellContainerView::changesLabel()
{
    if (!changesLabel_) {
        changesLabel_ = makeKitLabel(this, 15, BrandFontWeight::bold, QString(), Qt::AlignRight);
        Layout::equal(changesLabel_, A::right, this, A::right, -8);
        // The date ends 10 above the card's bottom, so this label ends 11 above it.
        Layout::equal(changesLabel_, A::bottom, dateLabel(), A::bottom, -1);
    }
    return changesLabel_;
}

void IndexCellContainerView::fill(const IndexCellViewModel& viewModel)
{
    const IndexDomainModel& index = viewModel.item.model;
    titleLabel()->setText(viewModel.title());
    priceLabel()->setText(formatDecimal(index.lastTraded, 2));
    // The change is held as a fraction: 0.0123 is formatted as 1.23.
    changesLabel()->setText(formatDecimal(index.priceChangePct * 100, 2) + QLatin1Char('%'));
    dateLabel()->setAttributedText(viewModel.priceDateText());
    ui::ViewLook::of(this)->setBackgroundColor(viewModel.changeColor());
    // Only three labels take this colour; the date keeps the colours of its attributed text.
    const QColor textColor = viewModel.textColor();
    titleLabel()->setTextColor(textColor);
    priceLabel()->setTextColor(textColor);
    changesLabel()->setTextColor(textColor);
}

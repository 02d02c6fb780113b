/*
 * Draws the banner card and fills its two labels. The title hangs from the card's top and the date
 * stands on its bottom, so the height given by the host decides the gap between them. Each label
 * is built and constrained by the first call of its accessor, which fill() makes for both.
 */
#include "TitleBannerCellContainerView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCellViewModel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

TitleBannerCellContainerView::TitleBannerCellContainerView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook* look = ui::ViewLook::of(this);
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.4, QPointF(0, 2), 2 });
    // The colour is set in the layout hook and not here, so a new card has no background of its
    // own until it is first laid out.
    Layout::setLayoutHook(
        this, [this] { ui::ViewLook::of(this)->setBackgroundColor(colorFromHex(QStringLiteral("#f9f9f9"))); });
}

ui::Label* TitleBannerCellContainerView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeKitLabel(this, 15, BrandFontWeight::light, QString(), Qt::AlignLeft);
        Layout::equal(titleLabel_, A::top, this, A::top, 9);
        Layout::equal(titleLabel_, A::left, this, A::left, 8);
        // Offsets are added to the edge, hence the minus: on a card 300 wide the title runs from 8
        // to 292.
        Layout::equal(titleLabel_, A::right, this, A::right, -8);
    }
    return titleLabel_;
}

ui::Label* TitleBannerCellContainerView::dateLabel()
{
    if (!dateLabel_) {
        dateLabel_ = new ui::Label(this);
        dateLabel_->setAlignment(Qt::AlignLeft);
        // Going through titleLabel() builds the title if need be, so the date can be asked for
        // first and still has an edge to align with.
        Layout::equal(dateLabel_, A::left, titleLabel(), A::left);
        Layout::equal(dateLabel_, A::bottom, this, A::bottom, -10);
    }
    return dateLabel_;
}

void TitleBannerCellContainerView::fill(const TitleBannerCellViewModel& viewModel)
{
    titleLabel()->setText(viewModel.item.model.title);
    titleLabel()->setTextColor(colorFromHex(QStringLiteral("#4c4c4c")));
    dateLabel()->setAttributedText(viewModel.dateText());
}

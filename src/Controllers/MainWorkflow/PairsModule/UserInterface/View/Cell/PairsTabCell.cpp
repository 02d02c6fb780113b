/*
 * Builds one currency tab, a centred title under a border view that covers the whole cell. The
 * border view exists for the life of the cell, and update() only switches its width, so a reused
 * cell needs no views added or removed.
 */
#include "PairsTabCell.h"

#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

PairsTabCell::PairsTabCell(QWidget* parent)
    : CollectionViewCell(parent)
    , titleLabel_(makeKitLabel(contentView(), 13, BrandFontWeight::regular, QStringLiteral("#141e55"), Qt::AlignCenter))
    , borderView_(new QWidget(contentView()))
{
    ui::Layout::pinEdges(titleLabel_, contentView());
    ui::Layout::pinEdges(borderView_, contentView());
    // Raised above the title, this view would take the clicks meant for the cell, so it lets mouse
    // events through.
    borderView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    borderView_->raise();
    ui::ViewLook* look = ui::ViewLook::of(borderView_);
    look->setBorderColor(QColor(0x14, 0x1e, 0x55));
    look->setCornerRadius(5);
}

void PairsTabCell::update(const PairsTabCellViewModel& viewModel)
{
    titleLabel_->setText(K::Pairs::title(viewModel.currency));
    ui::ViewLook::of(borderView_)->setBorderWidth(viewModel.selected ? 1 : 0);
}

/*
 * Lays out the price summary row and writes a view model's texts into it. Accessors make their
 * view on first use and place it against other views, making those as needed, so the order of
 * calls does not matter. The vertical layout hangs from the bottom: the time label stands on the
 * cell's lower edge, the price title on the time label, the horizontal line above the title, and
 * the bid and ask blocks fill what remains up to the top. These dependencies run one way, and a
 * new constraint should keep to that direction.
 */
#include "ItemDetailsInfoCell.h"

#include "View/ItemDetailsInfoCellContainerView.h"

#include "Library/UI/ReusableViews/Cell/HairlineSeparators.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

// The separator helper is set up in the initialiser list because the accessors called in the body
// draw on it.
ItemDetailsInfoCell::ItemDetailsInfoCell(QWidget* parent)
    : TableViewCell(parent)
    , separators_(new HairlineSeparators(contentView()))
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::white);
    // Also makes the price title and the time label, since the line is placed above the title and
    // the title above the time.
    horizontalSeparator();
    bottomSeparator();
}

ItemDetailsInfoCell::~ItemDetailsInfoCell() = default;

QSize ItemDetailsInfoCell::sizeHint() const
{
    return QSize(int(ui::Screen::main().bounds().width()), int(kHeight));
}

// Needs a non-null view model. It is read here and not kept, so a later change to its record shows
// only after another bind.
void ItemDetailsInfoCell::update(const std::shared_ptr<ItemDetailsInfoCellViewModel>& viewModel)
{
    lastTradedLabel()->setText(viewModel->lastTradedText());
    priceChangesLabel()->setAttributedText(viewModel->priceChangesText());
    priceDateUpdateLabel()->setText(viewModel->priceDateText());
    bidContainerView()->priceLabel()->setText(viewModel->bidPriceText());
    bidContainerView()->volumeValueLabel()->setText(viewModel->bidVolumeText());
    askContainerView()->priceLabel()->setText(viewModel->askPriceText());
    askContainerView()->volumeValueLabel()->setText(viewModel->askVolumeText());
}

QList<QRectF> ItemDetailsInfoCell::separatorLines() const
{
    return separators_->lines();
}

ItemDetailsInfoCellContainerView* ItemDetailsInfoCell::bidContainerView()
{
    if (!bidContainerView_) {
        bidContainerView_ = new ItemDetailsInfoCellContainerView(false, contentView());
        Layout::equal(bidContainerView_, A::top, contentView(), A::top);
        Layout::equal(bidContainerView_, A::bottom, horizontalSeparator(), A::top);
        Layout::equal(bidContainerView_, A::left, contentView(), A::left, 8);
        // In a cell 320 wide the vertical line is centred on 160, so this block runs from 8 to
        // just short of 152.
        Layout::equal(bidContainerView_, A::right, verticalSeparator(), A::left, -8);
    }
    return bidContainerView_;
}

ItemDetailsInfoCellContainerView* ItemDetailsInfoCell::askContainerView()
{
    if (!askContainerView_) {
        askContainerView_ = new ItemDetailsInfoCellContainerView(true, contentView());
        // Top and bottom are taken from the bid block, so moving that one moves both and their
        // rows stay level.
        Layout::equal(askContainerView_, A::top, bidContainerView(), A::top);
        Layout::equal(askContainerView_, A::bottom, bidContainerView(), A::bottom);
        Layout::equal(askContainerView_, A::left, verticalSeparator(), A::right, 8);
        Layout::equal(askContainerView_, A::right, contentView(), A::right, -8);
    }
    return askContainerView_;
}

QWidget* ItemDetailsInfoCell::verticalSeparator()
{
    if (!verticalSeparator_) {
        verticalSeparator_ = separators_->makeSeparator(Qt::Vertical);
        // The line is centred and both blocks keep 8 from it and from the cell's sides, which
        // gives them equal widths.
        Layout::equal(verticalSeparator_, A::centerX, contentView(), A::centerX);
        Layout::equal(verticalSeparator_, A::top, contentView(), A::top, 16);
        // It runs on 16 below the horizontal line's top edge, into the lower band.
        Layout::equal(verticalSeparator_, A::bottom, horizontalSeparator(), A::top, 16);
    }
    return verticalSeparator_;
}

QWidget* ItemDetailsInfoCell::horizontalSeparator()
{
    if (!horizontalSeparator_) {
        horizontalSeparator_ = separators_->makeSeparator(Qt::Horizontal);
        Layout::equal(horizontalSeparator_, A::left, contentView(), A::left, 16);
        Layout::equal(horizontalSeparator_, A::right, contentView(), A::right, -16);
        // Tied to the lower band and not to the top, so a taller title or time label pushes the
        // line up and shrinks the blocks above it.
        Layout::equal(horizontalSeparator_, A::bottom, performancePriceLabel(), A::top, -16);
    }
    return horizontalSeparator_;
}

ui::Label* ItemDetailsInfoCell::performancePriceLabel()
{
    if (!performancePriceLabel_) {
        performancePriceLabel_ = makeKitLabel(contentView(), 20, BrandFontWeight::regular, QStringLiteral("#4c4c4c"),
                                              Qt::AlignLeft);
        // A fixed title, set once; update() does not touch this label.
        performancePriceLabel_->setText(L10n::performancePriceLabelTitle().toUpper());
        Layout::equal(performancePriceLabel_, A::left, priceDateUpdateLabel(), A::left);
        Layout::equal(performancePriceLabel_, A::bottom, priceDateUpdateLabel(), A::top, -6);
    }
    return performancePriceLabel_;
}

ui::Label* ItemDetailsInfoCell::lastTradedLabel()
{
    if (!lastTradedLabel_) {
        lastTradedLabel_ = makeKitLabel(contentView(), 20, BrandFontWeight::regular, QStringLiteral("#4c4c4c"),
                                        Qt::AlignRight);
        Layout::equal(lastTradedLabel_, A::right, contentView(), A::right, -16);
        // Centred on the title, so the two stay on one row without a vertical constraint of their
        // own to the cell.
        Layout::equal(lastTradedLabel_, A::centerY, performancePriceLabel(), A::centerY);
    }
    return lastTradedLabel_;
}

ui::Label* ItemDetailsInfoCell::priceChangesLabel()
{
    if (!priceChangesLabel_) {
        // The attributed text brings its own font and colour.
        priceChangesLabel_ = new ui::Label(contentView());
        priceChangesLabel_->setAlignment(Qt::AlignRight);
        Layout::equal(priceChangesLabel_, A::right, lastTradedLabel(), A::right);
        // Centres are matched because this text brings its own font, whose height may differ from
        // the time label's.
        Layout::equal(priceChangesLabel_, A::centerY, priceDateUpdateLabel(), A::centerY);
    }
    return priceChangesLabel_;
}

ui::Label* ItemDetailsInfoCell::priceDateUpdateLabel()
{
    if (!priceDateUpdateLabel_) {
        priceDateUpdateLabel_ = makeKitLabel(contentView(), 12, BrandFontWeight::regular, QStringLiteral("#4c4c4c"),
                                             Qt::AlignLeft);
        Layout::equal(priceDateUpdateLabel_, A::left, contentView(), A::left, 16);
        // The foot of the vertical chain: changing this inset shifts the title, the horizontal
        // line and the lower edge of both blocks.
        Layout::equal(priceDateUpdateLabel_, A::bottom, contentView(), A::bottom, -16);
    }
    return priceDateUpdateLabel_;
}

QWidget* ItemDetailsInfoCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = separators_->makeSeparator(Qt::Horizontal);
        Layout::equal(bottomSeparator_, A::left, contentView(), A::left, 16);
        Layout::equal(bottomSeparator_, A::right, contentView(), A::right, -16);
        Layout::equal(bottomSeparator_, A::bottom, contentView(), A::bottom);
    }
    return bottomSeparator_;
}

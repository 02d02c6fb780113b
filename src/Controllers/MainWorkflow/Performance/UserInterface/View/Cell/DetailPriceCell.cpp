/*
 * Lays out the price row: the title and last price on the upper line, the date and price change
 * below, and a hairline at the bottom. Each view is created and positioned on first access, then
 * reused. An accessor positions its view against others through their accessors, so the order of
 * first calls does not matter, but these references must never form a circle. The chain runs from
 * the last price to the change, the date and the title.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/DetailPriceCell.h"

#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/ReusableViews/Cell/HairlineSeparators.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

DetailPriceCell::DetailPriceCell(QWidget* parent)
    : TableViewCell(parent)
    , separators_(new HairlineSeparators(contentView()))
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::white);
    // Only the hairline is created here; the labels follow on first use, such as the first
    // showPrice.
    bottomSeparator();
}

DetailPriceCell::~DetailPriceCell() = default;

void DetailPriceCell::showPrice(const QString& lastTradedText, const ui::AttributedString& priceChangeText,
                                const QDateTime& priceDate)
{
    // On the first call this one access creates all four labels, since the last price is
    // positioned against the change and the title.
    lastTraded()->setText(lastTradedText);
    priceChangesLabel()->setAttributedText(priceChangeText);
    // An invalid date clears the label, so a reused row does not keep the date of an earlier
    // price.
    priceDateUpdateLabel()->setText(priceDate.isValid() ? DateFormatters::shared().dateTime.string(priceDate)
                                                        : QString());
}

QList<QRectF> DetailPriceCell::separatorLines() const
{
    return separators_->lines();
}

ui::Label* DetailPriceCell::performanceLabel()
{
    if (!performanceLabel_) {
        performanceLabel_ = makeKitLabel(contentView(), 20, BrandFontWeight::regular, QStringLiteral("#4c4c4c"),
                                         Qt::AlignLeft);
        // The title is set once, at creation; showPrice does not touch it. Upper case is applied
        // here, so the translation need not be.
        performanceLabel_->setText(L10n::performancePriceLabelTitle().toUpper());
        Layout::equal(performanceLabel_, A::top, contentView(), A::top, 16);
        Layout::equal(performanceLabel_, A::left, contentView(), A::left, 16);
    }
    return performanceLabel_;
}

ui::Label* DetailPriceCell::lastTraded()
{
    if (!lastTraded_) {
        lastTraded_ = makeKitLabel(contentView(), 20, BrandFontWeight::regular, QStringLiteral("#4c4c4c"),
                                   Qt::AlignRight);
        // Takes its right edge from the change label, so the 16 point margin is set in one place
        // for both.
        Layout::equal(lastTraded_, A::right, priceChangesLabel(), A::right);
        Layout::equal(lastTraded_, A::centerY, performanceLabel(), A::centerY);
    }
    return lastTraded_;
}

ui::Label* DetailPriceCell::priceDateUpdateLabel()
{
    if (!priceDateUpdateLabel_) {
        priceDateUpdateLabel_ = makeKitLabel(contentView(), 12, BrandFontWeight::regular, QStringLiteral("#4c4c4c"),
                                             Qt::AlignLeft);
        Layout::equal(priceDateUpdateLabel_, A::left, performanceLabel(), A::left);
        // The date hangs 8 below the title and shares its left edge, so moving the title moves the
        // whole block.
        Layout::equal(priceDateUpdateLabel_, A::top, performanceLabel(), A::bottom, 8);
    }
    return priceDateUpdateLabel_;
}

ui::Label* DetailPriceCell::priceChangesLabel()
{
    if (!priceChangesLabel_) {
        // The attributed text brings its own font and colour.
        priceChangesLabel_ = new ui::Label(contentView());
        priceChangesLabel_->setAlignment(Qt::AlignRight);
        // Offsets count to the right, so a right margin is negative: in a content view 320 wide,
        // the label ends at 304.
        Layout::equal(priceChangesLabel_, A::right, contentView(), A::right, -16);
        // Centred on the date rather than placed from the top, so the two stay level although
        // their fonts may differ in size.
        Layout::equal(priceChangesLabel_, A::centerY, priceDateUpdateLabel(), A::centerY);
    }
    return priceChangesLabel_;
}

QWidget* DetailPriceCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        // The content view fills the cell: its bottom is the cell's.
        bottomSeparator_ = separators_->makeSeparator(Qt::Horizontal);
        // Inset by 16 on both sides, in line with the labels: 320 wide gives a line from 16 to
        // 304.
        Layout::equal(bottomSeparator_, A::left, contentView(), A::left, 16);
        Layout::equal(bottomSeparator_, A::right, contentView(), A::right, -16);
        Layout::equal(bottomSeparator_, A::bottom, contentView(), A::bottom);
    }
    return bottomSeparator_;
}

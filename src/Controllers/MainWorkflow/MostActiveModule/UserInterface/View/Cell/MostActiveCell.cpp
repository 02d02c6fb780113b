/*
 * Draws one ranked warrant: a number badge, the title above the company name, and the traded
 * volume on the right. Each subview is made on first use by its accessor, which also adds its
 * constraints and calls the accessors of the views it is aligned to. That way any of them can be
 * asked for first. update() fills the labels from the row's model and creates those still missing.
 */
#include "MostActiveCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

ui::Label* makeLabel(QWidget* parent, double size, BrandFontWeight weight, const char* color, Qt::Alignment alignment)
{
    auto* label = new ui::Label(parent);
    label->setFont(brandFont(size, weight));
    label->setTextColor(colorFromHex(QString::fromLatin1(color)));
    label->setAlignment(alignment | Qt::AlignVCenter);
    // A Qt child added to a parent that is already visible stays hidden until it is shown, and
    // these labels may be made that late.
    label->show();
    return label;
}

} // namespace

MostActiveCell::MostActiveCell(QWidget* parent)
    : TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    // Called for its side effect: no bind touches the separator, so it would otherwise never be
    // made. It brings the number badge with it, as its left edge is aligned to that.
    bottomSeparator();
}

QWidget* MostActiveCell::numberView()
{
    if (!numberView_) {
        numberView_ = new QWidget(contentView());
        ui::ViewLook* look = ui::ViewLook::of(numberView_);
        look->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
        look->setCornerRadius(5);
        ui::ViewLook::Shadow shadow;
        shadow.opacity = 0.1;
        shadow.offset = QPointF(0, 1);
        look->setShadow(shadow);
        numberView_->show();
        // A square of 28 set 16 from the left ends at 44. With the gap of 12 used by the title,
        // the subtitle and the separator, these three start at 56.
        Layout::equal(numberView_, A::width, 28);
        Layout::equal(numberView_, A::height, 28);
        Layout::equal(numberView_, A::left, contentView(), A::left, 16);
        Layout::equal(numberView_, A::centerY, contentView(), A::centerY);
    }
    return numberView_;
}

ui::Label* MostActiveCell::numberLabel()
{
    if (!numberLabel_) {
        // A child of the badge, not of the content view, so the number moves with it and stays
        // centred.
        numberLabel_ = makeLabel(numberView(), 16, BrandFontWeight::light, "4c4c4c", Qt::AlignHCenter);
        Layout::equal(numberLabel_, A::centerX, numberView(), A::centerX);
        Layout::equal(numberLabel_, A::centerY, numberView(), A::centerY);
    }
    return numberLabel_;
}

ui::Label* MostActiveCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeLabel(contentView(), 16, BrandFontWeight::bold, "141e55", Qt::AlignLeft);
        Layout::equal(titleLabel_, A::left, numberView(), A::right, 12);
        Layout::equal(titleLabel_, A::top, contentView(), A::top, 8);
        // Ends 8 before the volume label, so a long title cannot run into the number. The offset
        // is negative because it is measured leftwards from that label.
        Layout::equal(titleLabel_, A::right, tradedVolumeLabel(), A::left, -8);
    }
    return titleLabel_;
}

ui::Label* MostActiveCell::subTitleLabel()
{
    if (!subTitleLabel_) {
        subTitleLabel_ = makeLabel(contentView(), 14, BrandFontWeight::regular, "4c4c4c", Qt::AlignLeft);
        Layout::equal(subTitleLabel_, A::left, numberView(), A::right, 12);
        // Hangs from the title's bottom edge, so the title is created here if it does not exist
        // yet.
        Layout::equal(subTitleLabel_, A::top, titleLabel(), A::bottom);
        Layout::equal(subTitleLabel_, A::right, tradedVolumeLabel(), A::left, -8);
    }
    return subTitleLabel_;
}

ui::Label* MostActiveCell::tradedVolumeLabel()
{
    if (!tradedVolumeLabel_) {
        tradedVolumeLabel_ = makeLabel(contentView(), 16, BrandFontWeight::regular, "4c4c4c", Qt::AlignRight);
        // Only the right edge and the vertical centre are fixed. The width is left open, and the
        // title and subtitle give way to it.
        Layout::equal(tradedVolumeLabel_, A::right, contentView(), A::right, -16);
        Layout::equal(tradedVolumeLabel_, A::centerY, contentView(), A::centerY);
    }
    return tradedVolumeLabel_;
}

HairlineView* MostActiveCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("e9e9e9")), contentView());
        bottomSeparator_->show();
        // Starts under the text instead of at the cell's edge, leaving the area below the badge
        // free.
        Layout::equal(bottomSeparator_, A::left, numberView(), A::right, 12);
        Layout::equal(bottomSeparator_, A::right, contentView(), A::right, -16);
        Layout::equal(bottomSeparator_, A::bottom, contentView(), A::bottom);
    }
    return bottomSeparator_;
}

void MostActiveCell::update(const std::shared_ptr<MostActiveCellViewModel>& viewModel)
{
    const WarrantDomainModel& warrant = viewModel->item.model;
    // The index counts from zero, so the first row, with index 0, shows 1.
    numberLabel()->setText(QString::number(viewModel->item.index + 1));
    titleLabel()->setText(warrant.title);
    // Missing values are written as empty text instead of being skipped; a cell bound again would
    // otherwise keep the company or volume of its previous warrant.
    subTitleLabel()->setText(warrant.companyName.value_or(QString()));
    tradedVolumeLabel()->setText(warrant.tradedVolume ? formatDecimal(*warrant.tradedVolume, 0) : QString());
}

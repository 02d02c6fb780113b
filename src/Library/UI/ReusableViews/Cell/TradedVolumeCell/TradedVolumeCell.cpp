/*
 * Shows the traded volume beside its caption. The constructor sets only the row's look; the labels
 * are built and constrained by their accessors on first use, and update() writes both texts on
 * every bind. Number formatting is left to the view model's static volumeText(), so the cell keeps
 * no copy of the volume.
 */
#include "TradedVolumeCell.h"

#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QString kTextColor = QStringLiteral("#4c4c4c");
constexpr qreal kInset = 16;
constexpr qreal kFontSize = 20;

} // namespace

TradedVolumeCell::TradedVolumeCell(QWidget* parent)
    : TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::white);
}

QSize TradedVolumeCell::sizeHint() const
{
    // Any fraction of the screen's width is dropped, since QSize holds whole numbers.
    return QSize(int(ui::Screen::main().bounds().width()), int(kHeight));
}

void TradedVolumeCell::update(const std::shared_ptr<TradedVolumeCellViewModel>& viewModel)
{
    titleLabel()->setText(L10n::warrantDetailsParameterTradedVolume().toUpper());
    // A volume of 1234.9 reads 1234, and one that is not finite leaves the label empty while the
    // caption stays. The view model must not be null.
    valueLabel()->setText(TradedVolumeCellViewModel::volumeText(viewModel->item));
}

ui::Label* TradedVolumeCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeKitLabel(contentView(), kFontSize, BrandFontWeight::regular, kTextColor, Qt::AlignLeft);
        Layout::equal(titleLabel_, A::centerY, contentView(), A::centerY);
        Layout::equal(titleLabel_, A::left, contentView(), A::left, kInset);
    }
    return titleLabel_;
}

ui::Label* TradedVolumeCell::valueLabel()
{
    if (!valueLabel_) {
        valueLabel_ = makeKitLabel(contentView(), kFontSize, BrandFontWeight::regular, kTextColor, Qt::AlignRight);
        Layout::equal(valueLabel_, A::centerY, contentView(), A::centerY);
        // The inset is negative because it is added to the right edge: in a row 320 wide the value
        // ends at 304.
        Layout::equal(valueLabel_, A::right, contentView(), A::right, -kInset);
    }
    return valueLabel_;
}

/*
 * Creates its labels and hairline on demand: each accessor builds its view with its constraints on
 * the first call and returns the same one afterwards. The constructor asks for the hairline at
 * once, while the labels wait for their first use, at the latest in update(). The cell keeps no
 * reference to the view model, so a later change to the item shows only after another update().
 */
#include "DetailsParameterCell.h"

#include "Library/UI/ReusableViews/Cell/HairlineSeparators.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

using ui::Layout;
using A = ui::LayoutAttribute;

DetailsParameterCell::DetailsParameterCell(QWidget* parent)
    : TableViewCell(parent)
    , separators_(new HairlineSeparators(contentView()))
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::white);
    topSeparator();
}

QSize DetailsParameterCell::sizeHint() const
{
    // The casts drop any fraction: a screen width of 392.7 gives 392.
    return QSize(int(ui::Screen::main().bounds().width()), int(kHeight));
}

// Needs a non-null view model, as it is dereferenced without a test.
void DetailsParameterCell::update(const std::shared_ptr<DetailsParameterCellViewModel>& viewModel)
{
    parameterNameLabel()->setText(K::WarrantDetails::title(viewModel->item.parameter));
    valueLabel()->setAttributedText(viewModel->attributedValue());
}

QList<QRectF> DetailsParameterCell::separatorLines() const
{
    return separators_->lines();
}

ui::Label* DetailsParameterCell::parameterNameLabel()
{
    if (!parameterNameLabel_) {
        parameterNameLabel_ = makeKitLabel(contentView(), 16, BrandFontWeight::light, QStringLiteral("#4c4c4c"),
                                           Qt::AlignLeft);
        Layout::equal(parameterNameLabel_, A::centerY, contentView(), A::centerY);
        Layout::equal(parameterNameLabel_, A::left, contentView(), A::left, 16);
    }
    return parameterNameLabel_;
}

ui::Label* DetailsParameterCell::valueLabel()
{
    if (!valueLabel_) {
        valueLabel_ = makeKitLabel(contentView(), 16, BrandFontWeight::light, QStringLiteral("#141e55"),
                                   Qt::AlignRight);
        // Leaves room for the line break that attributedValue() puts before an extra value.
        valueLabel_->setNumberOfLines(2);
        Layout::equal(valueLabel_, A::centerY, contentView(), A::centerY);
        // Only the right edge is tied, so a longer value extends to the left.
        Layout::equal(valueLabel_, A::right, contentView(), A::right, -16);
    }
    return valueLabel_;
}

QWidget* DetailsParameterCell::topSeparator()
{
    if (!topSeparator_) {
        // Made by separators_, the same object from which separatorLines() reads its answer.
        topSeparator_ = separators_->makeSeparator(Qt::Horizontal);
        Layout::equal(topSeparator_, A::top, contentView(), A::top);
        Layout::equal(topSeparator_, A::left, contentView(), A::left, 16);
        Layout::equal(topSeparator_, A::right, contentView(), A::right, -16);
    }
    return topSeparator_;
}

/*
 * Places two wrapped, top-aligned labels side by side over a thin line, computing the geometry by
 * hand. The split made by columnWidths() feeds both heightForWidth() and resizeEvent(), so the
 * height reported for a width is the one the placed labels need. The accessors create each child
 * on first use. The constructor calls them all because the const measuring methods read the label
 * pointers directly and need them set.
 */
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCell.h"

#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCellViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/CopyableLabel.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {

CopyableLabel* makeLabel(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new CopyableLabel(parent);
    label->setTextColor(Qt::black);
    label->setFont(brandFont(15, BrandFontWeight::light));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setNumberOfLines(0);
    return label;
}

} // namespace

MiscellaneousCell::MiscellaneousCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::white);
    keyLabel();
    valueLabel();
    bottomSeparator();
}

CopyableLabel* MiscellaneousCell::keyLabel()
{
    if (!keyLabel_) {
        keyLabel_ = makeLabel(contentView(), Qt::AlignLeft);
    }
    return keyLabel_;
}

CopyableLabel* MiscellaneousCell::valueLabel()
{
    if (!valueLabel_) {
        valueLabel_ = makeLabel(contentView(), Qt::AlignRight);
    }
    return valueLabel_;
}

QWidget* MiscellaneousCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = new QWidget(contentView());
        bottomSeparator_->setAutoFillBackground(true);
        QPalette colors = bottomSeparator_->palette();
        colors.setColor(QPalette::Window, colorFromHex(QStringLiteral("#f0f1f2")));
        bottomSeparator_->setPalette(colors);
    }
    return bottomSeparator_;
}

void MiscellaneousCell::update(const std::shared_ptr<MiscellaneousCellViewModel>& model)
{
    // The model must not be null: it is read without a check.
    keyLabel()->setText(model->item.key);
    valueLabel()->setText(model->item.value);
    updateGeometry();
    // New texts can change the split while the cell keeps its size, so the children are placed
    // again here without waiting for a resize.
    resizeEvent(nullptr);
}

QPair<int, int> MiscellaneousCell::columnWidths(int width) const
{
    const int available = std::max(0, width - 2 * kSideInset);
    // The label's own one-line width (its measure rounds up a little more than the font's advance).
    const int natural = std::max(qCeil(QFontMetricsF(keyLabel_->font()).horizontalAdvance(keyLabel_->text())),
                                 keyLabel_->sizeHint().width());
    // The spare point keeps a short key from wrapping on a rounding difference. At width 330, 300
    // are available: a key 80 wide gets 81 and the value 219, while a key 200 wide is held to 150
    // and wraps.
    const int key = std::min(natural + 1, available / 2);
    return { key, available - key };
}

int MiscellaneousCell::heightForWidth(int width) const
{
    const auto [key, value] = columnWidths(width);
    // The taller column decides: labels 20 and 40 high give 12 + 40 + 16 = 68.
    return kTopInset + std::max(keyLabel_->heightForWidth(key), valueLabel_->heightForWidth(value)) + kBottomInset;
}

void MiscellaneousCell::resizeEvent(QResizeEvent* event)
{
    // A null event comes from update() and must not reach the base class handler.
    if (event) {
        ui::TableViewCell::resizeEvent(event);
    }
    const int w = contentView()->width();
    const auto [key, value] = columnWidths(w);
    keyLabel()->setGeometry(kSideInset, kTopInset, key, keyLabel()->heightForWidth(key));
    valueLabel()->setGeometry(kSideInset + key, kTopInset, value, valueLabel()->heightForWidth(value));
    bottomSeparator()->setGeometry(kSideInset, height() - 1, std::max(0, w - 2 * kSideInset), 1);
}

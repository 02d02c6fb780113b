/*
 * Shows a wrapping text above a hairline and reports the text's height as the row's. The
 * constructor builds the hairline alone; the label comes with the first titleLabel() call, which
 * update() makes, so a row has to be bound before it is measured.
 */
#include "Library/UI/ReusableViews/Cell/Title/TitleCell.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <algorithm>

using ui::Layout;
using A = ui::LayoutAttribute;

TitleCell::TitleCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    QWidget* content = contentView();
    bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("#e9e9e9")), content);
    Layout::equal(bottomSeparator_, A::left, content, A::left, kSideInset);
    Layout::equal(bottomSeparator_, A::right, content, A::right, -kSideInset);
    Layout::equal(bottomSeparator_, A::bottom, content, A::bottom);
    Layout::equal(bottomSeparator_, A::height, 1);
}

ui::Label* TitleCell::titleLabel()
{
    if (!titleLabel_) {
        QWidget* content = contentView();
        titleLabel_ = new ui::Label(content);
        titleLabel_->setNumberOfLines(0);
        titleLabel_->setAlignment(Qt::AlignLeft);
        titleLabel_->show();
        Layout::pinEdges(titleLabel_, content, QMarginsF(kSideInset, 0, kSideInset, 0));
    }
    return titleLabel_;
}

void TitleCell::update(const std::shared_ptr<TitleCellViewModel>& model)
{
    // A null model leaves the row with the text and look it had.
    if (!model) {
        return;
    }
    ui::Label* label = titleLabel();
    label->setText(model->item);
    label->setTextColor(model->textColor);
    label->setFont(model->font);
}

int TitleCell::heightForWidth(int width) const
{
    // No label means nothing was bound yet, and a const method cannot build one, so the row
    // measures 0.
    if (!titleLabel_) {
        return 0;
    }
    // The margins come off first: a row 320 wide measures its text at 266, and one narrower than
    // 54 at 0 instead of a negative width.
    return titleLabel_->heightForWidth(std::max(0, width - 2 * kSideInset));
}

/*
 * Shows one line of grey text in a row that cannot be selected, making its label on first use.
 */
#include "Library/UI/ReusableViews/Cell/Placeholder/PlaceholderCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

PlaceholderCell::PlaceholderCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
}

ui::Label* PlaceholderCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(contentView());
        titleLabel_->setFont(brandFont(15, BrandFontWeight::light));
        titleLabel_->setTextColor(colorFromHex(QStringLiteral("#9b9b9b")));
        titleLabel_->setAlignment(Qt::AlignCenter);
        // Qt keeps a child hidden when it is added to a parent already visible, and this label may
        // be made that late.
        titleLabel_->show();
        ui::Layout::pinEdges(titleLabel_, contentView(), QMarginsF(0, 8, 0, 0));
    }
    return titleLabel_;
}

void PlaceholderCell::update(const std::shared_ptr<PlaceholderCellViewModel>& model)
{
    setSelectionStyle(SelectionStyle::none);
    // A null model clears the text, so a reused row keeps nothing old.
    titleLabel()->setText(model ? model->item : QString());
}

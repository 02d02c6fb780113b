/*
 * Creates the card inside the content view and the title label inside the card, then styles and
 * pins both; subclasses add their own controls to containerView and set the text through setTitle.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterCardCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

// The label takes the card as its parent, so containerView_ must stay declared before titleLabel_.
FilterCardCell::FilterCardCell(QWidget* parent)
    : ui::TableViewCell(parent)
    , containerView_(new QWidget(contentView()))
    , titleLabel_(new ui::Label(containerView_))
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::transparent);

    ui::ViewLook* look = ui::ViewLook::of(containerView_);
    look->setBackgroundColor(colorFromHex(QStringLiteral("#f9f9f9")));
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.1, QPointF(0, 1), 3 });
    // The bottom margin keeps the card off the row's lower edge, which leaves room for the shadow.
    Layout::pinEdges(containerView_, contentView(), QMarginsF(0, 0, 0, kCardBottomGap));
    containerView_->show();

    titleLabel_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
    titleLabel_->setFont(brandFont(15, BrandFontWeight::bold));
    titleLabel_->setAlignment(Qt::AlignLeft);
    Layout::equal(titleLabel_, A::top, containerView_, A::top, kTitleTop);
    Layout::equal(titleLabel_, A::left, containerView_, A::left, kTitleLeft);
    titleLabel_->show();
}

void FilterCardCell::setTitle(const QString& title)
{
    // QString::toUpper ignores the locale and can lengthen the text, as "ß" becomes "SS".
    titleLabel_->setText(title.toUpper());
}

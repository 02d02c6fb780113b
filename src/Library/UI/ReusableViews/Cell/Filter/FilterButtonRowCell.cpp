/*
 * Builds the row's single button in the constructor, styles it as a card and routes its action to
 * buttonTapped, which the subclass implements; the subclass supplies the text through
 * setButtonTitle.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterButtonRowCell.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QGraphicsDropShadowEffect>

using ui::Layout;
using A = ui::LayoutAttribute;

FilterButtonRowCell::FilterButtonRowCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::transparent);

    filterButton_ = new WarrantsFilterButton(contentView());
    // The card's look in place of the list bar's white.
    const QColor card = colorFromHex(QStringLiteral("#f9f9f9"));
    // Colour and corner radius are each set twice, on the button and on its ViewLook, and the two
    // must stay equal.
    filterButton_->setBackgroundColor(card);
    ui::ViewLook* look = ui::ViewLook::of(filterButton_);
    look->setBackgroundColor(card);
    look->setCornerRadius(5);
    filterButton_->setCornerRadius(5);
    // The shadow falls below the card, as the other filter rows' shadows do.
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(filterButton_->graphicsEffect())) {
        // Only the offset changes; the effect's blur and colour stay as the button set them.
        shadow->setOffset(0, 1);
    }
    Layout::equal(filterButton_, A::height, 46);
    Layout::equal(filterButton_, A::left, contentView(), A::left);
    Layout::equal(filterButton_, A::right, contentView(), A::right);
    Layout::equal(filterButton_, A::top, contentView(), A::top, 6);
    filterButton_->show();

    // The virtual call sits inside the block because the subclass does not exist yet while this
    // constructor runs.
    filterButton_->setActionBlock([this] { buttonTapped(); });
}

void FilterButtonRowCell::setButtonTitle(const QString& title)
{
    filterButton_->setTitleText(title);
}

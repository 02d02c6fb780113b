/*
 * Shows a category's short title in capitals on a white, rounded badge; configure() sets text and
 * background and unhides the view, so it can be called again for another category.
 */
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/BadgeLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ViewLook.h"

CategoryTypeView::CategoryTypeView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setCornerRadius(5);
}

// Created on first use, then reused, so repeated calls never stack labels.
ui::Label* CategoryTypeView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeBadgeLabel(this, colorFromHex(QStringLiteral("#4c4c4c")));
    }
    return titleLabel_;
}

void CategoryTypeView::configure(K::CategoryType categoryType)
{
    titleLabel()->setText(K::shortTitle(categoryType).toUpper());
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
    setHidden(false);
}

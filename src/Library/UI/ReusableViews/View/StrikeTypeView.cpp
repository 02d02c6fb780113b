/*
 * Shows a product's direction as a coloured badge. Two configure() overloads, one for each
 * product's own enumeration, reduce their value to a text and a yes-or-no flag and leave the rest
 * to showType().
 */
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/View/BadgeLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ViewLook.h"

StrikeTypeView::StrikeTypeView(QWidget* parent)
    : QWidget(parent)
{
    ui::ViewLook::of(this)->setCornerRadius(5);
}

ui::Label* StrikeTypeView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeBadgeLabel(this, Qt::white);
    }
    return titleLabel_;
}

void StrikeTypeView::configure(K::StrikeType strikeType)
{
    // Call is the positive case; whatever else comes in gets the second colour.
    showType(K::rawValue(strikeType), strikeType == K::StrikeType::call);
}

void StrikeTypeView::configure(MiniFutureDomainModel::StrikeType strikeType)
{
    showType(MiniFutureDomainModel::rawValue(strikeType), strikeType == MiniFutureDomainModel::StrikeType::long_);
}

void StrikeTypeView::showType(const QString& rawValue, bool positive)
{
    titleLabel()->setText(rawValue.toUpper());
    ui::ViewLook::of(this)->setBackgroundColor(
        colorFromHex(positive ? QStringLiteral("#008675") : QStringLiteral("#971B30")));
    // Lets a host hide the badge while it has no direction to show: the next configure() brings it
    // back.
    setHidden(false);
}

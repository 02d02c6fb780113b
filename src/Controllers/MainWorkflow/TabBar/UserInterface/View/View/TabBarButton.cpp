/*
 * Shows one tab button as two child labels, an icon and a title below it. setSelected copies one
 * of the two images into the icon label, so both must be assigned before it is called, and a later
 * change of image shows only after the next call.
 */
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButton.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"

#include <QLabel>

TabBarButton::TabBarButton(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ProgressButton(parent, std::move(clock))
{
    iconImageView_ = new QLabel(this);
    iconImageView_->setFixedSize(kIconSize, kIconSize);
    iconImageView_->setScaledContents(true);
    // Mouse events pass through both labels to the button beneath, which handles the tap.
    iconImageView_->setAttribute(Qt::WA_TransparentForMouseEvents);

    tabTitleLabel_ = new ui::Label(this);
    tabTitleLabel_->setFont(brandFont(9, BrandFontWeight::regular));
    tabTitleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tabTitleLabel_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
    tabTitleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layoutContent();
}

void TabBarButton::setSelected(bool selected)
{
    iconImageView_->setPixmap(selected ? selectedIconImage : iconImage);
    tabTitleLabel_->setTextColor(colorFromHex(selected ? QStringLiteral("#141e55") : QStringLiteral("9b9b9b")));
    ProgressButton::setSelected(selected);
}

void TabBarButton::paintEvent(QPaintEvent*)
{
    // The icon and the title draw themselves over the bar's background.
}

void TabBarButton::resizeEvent(QResizeEvent* event)
{
    ProgressButton::resizeEvent(event);
    layoutContent();
}

void TabBarButton::layoutContent()
{
    iconImageView_->move((width() - kIconSize) / 2, kIconTop);
    // This is 5 + 24 + 3 = 32, so a button 49 high leaves 17 for the title; one lower than 32
    // gives it zero height.
    const int titleTop = kIconTop + kIconSize + kTitleSpacing;
    tabTitleLabel_->setGeometry(0, titleTop, width(), std::max(0, height() - titleTop));
}

/*
 * Paints the button white and gives it a faint black drop shadow, shifted one point right, which
 * belongs to the button as its child.
 */
#include "Library/UI/ReusableViews/ShadowButton.h"

#include <QGraphicsDropShadowEffect>

ShadowButton::ShadowButton(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ProgressButton(parent, std::move(clock))
{
    setBackgroundColor(Qt::white);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    QColor color(Qt::black);
    color.setAlphaF(kShadowOpacity);
    shadow->setColor(color);
    shadow->setOffset(1, 0);
    shadow->setBlurRadius(kShadowRadius);
    setGraphicsEffect(shadow);
}

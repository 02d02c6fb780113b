/*
 * Draws a bar whose length follows a value between 0 and 1. setProgressValue() records the target,
 * and the animation moves the shown length towards it, repainting at each step; barRect() turns
 * the shown length into pixels.
 */
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/Cell/CryptosProgressView.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

CryptosProgressView::CryptosProgressView(Qt::Alignment alignment, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , alignment_(alignment)
    , color_(color)
    , animation_(new QVariantAnimation(this))
{
    animation_->setEasingCurve(QEasingCurve::Linear);
    animation_->setDuration(kAnimationMilliseconds);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.toDouble();
        update();
    });
}

// Brings any number into 0 to 1: 1.7 gives 1 and -0.2 gives 0. NaN and both infinities give 0, so
// positive infinity shows an empty bar, not a full one.
double CryptosProgressView::clamped(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

void CryptosProgressView::setProgressValue(double value)
{
    if (value == target_) {
        return;
    }
    target_ = value;
    animation_->stop();
    // While the widget is not visible nobody would see the movement, so the bar jumps to its new
    // length.
    if (!isVisible()) {
        shown_ = clamped(value);
        update();
        return;
    }
    // Starting from the shown length rather than the old target avoids a jump: a move from 0.2 to
    // 0.8 interrupted at 0.5 goes on from 0.5.
    animation_->setStartValue(shown_);
    animation_->setEndValue(clamped(value));
    animation_->start();
}

QRectF CryptosProgressView::barRect() const
{
    const double width = std::min<double>(this->width(), shown_ * this->width());
    // A trailing bar is shifted so that it ends at the right edge: at width 200 and a shown value
    // of 0.25 it is 50 long and starts at 150, a leading one at 0.
    const double x = alignment_ & Qt::AlignTrailing ? this->width() - width : 0;
    return QRectF(x, 0, width, height());
}

void CryptosProgressView::paintEvent(QPaintEvent*)
{
    const QRectF bar = barRect();
    if (bar.width() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(bar, color_);
}

/*
 * Turns an arc by a single angle: play() starts the timer, each tick advances the angle and asks
 * for a repaint, and paintEvent() draws from it. stop() keeps the angle, so the next play() goes
 * on from there. Neither call shows or hides the widget; that is left to the owner.
 */
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"

#include "Library/Extensions/ColorFromHex.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
constexpr int kFrameMilliseconds = 16;
}

ActivityIndicatorView::ActivityIndicatorView(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground);
    timer_ = new QTimer(this);
    timer_->setInterval(kFrameMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] {
        // One tick adds 360 * 1.5 * 16 / 1000 = 8.64 degrees, wrapped at a full turn.
        angle_ = std::fmod(angle_ + 360.0 * kSpeed * kFrameMilliseconds / 1000.0, 360.0);
        update();
    });
    hide();
}

void ActivityIndicatorView::play()
{
    timer_->start();
}

void ActivityIndicatorView::stop()
{
    timer_->stop();
}

bool ActivityIndicatorView::isPlaying() const
{
    return timer_->isActive();
}

void ActivityIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = colorFromHex(QStringLiteral("141E55"));
    background.setAlphaF(0.7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);

    const QRectF arc = QRectF(rect()).adjusted(24, 24, -24, -24);
    QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Qt takes sixteenths of a degree and counts counter-clockwise, so the minus turns the arc
    // clockwise; 270 leaves a quarter open.
    painter.drawArc(arc, int(-angle_ * 16), 270 * 16);
}

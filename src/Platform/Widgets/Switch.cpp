/*
 * Draws an on/off switch whose state is the button's checked flag, while thumbPosition_ holds what
 * is painted and may lag behind during an animation. Both ways of changing the state, a click
 * through nextCheckState() and code through setOn(), end in moveThumb(), which brings the thumb to
 * the checked flag.
 */
#include "Platform/Widgets/Switch.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace ui {

Switch::Switch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(150);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        thumbPosition_ = value.toReal();
        update();
    });
    // setChecked() raises toggled but not clicked, which keeps setOn() silent here. Qt flips the
    // state before it raises clicked, so listeners read the new isOn().
    connect(this, &QAbstractButton::clicked, this, [this](bool on) { emit valueChanged(on); });
}

void Switch::setOn(bool on, bool animated)
{
    if (isChecked() != on) {
        setChecked(on);
    }
    moveThumb(animated);
}

void Switch::nextCheckState()
{
    // The base class flips the flag first, because moveThumb() reads its target from it.
    QAbstractButton::nextCheckState();
    moveThumb(true);
}

void Switch::moveThumb(bool animated)
{
    const qreal target = isChecked() ? 1.0 : 0.0;
    animation_->stop();
    if (animated && isVisible()) {
        // Starting from the present position lets a reversal halfway turn back without a jump:
        // flipped off at 0.4, the thumb runs from 0.4 to 0.
        animation_->setStartValue(thumbPosition_);
        animation_->setEndValue(target);
        animation_->start();
    } else {
        thumbPosition_ = target;
        update();
    }
}

void Switch::setOnTintColor(const QColor& color)
{
    onTint_ = color;
    update();
}

void Switch::setTintColor(const QColor& color)
{
    tint_ = color;
    update();
}

QSize Switch::sizeHint() const
{
    return QSize(51, 31);
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2.0;
    const QColor offColor(0xE9, 0xE9, 0xEA);
    // The track fades from grey to the tint as the thumb travels.
    QColor fill;
    // A linear blend of each channel: with the default tint, red goes from 233 to 52 and is about
    // 142 halfway. The tint's alpha is not used.
    fill.setRgbF(offColor.redF() + (onTint_.redF() - offColor.redF()) * thumbPosition_,
                 offColor.greenF() + (onTint_.greenF() - offColor.greenF()) * thumbPosition_,
                 offColor.blueF() + (onTint_.blueF() - offColor.blueF()) * thumbPosition_);
    QPainterPath path;
    path.addRoundedRect(track, radius, radius);
    painter.fillPath(path, isEnabled() ? fill : fill.lighter(115));
    if (tint_.isValid() && thumbPosition_ < 1.0) {
        QColor outline = tint_;
        outline.setAlphaF(tint_.alphaF() * (1.0 - thumbPosition_));
        painter.strokePath(path, QPen(outline, 1.5));
    }

    const qreal margin = 2;
    const qreal diameter = track.height() - 2 * margin;
    // At 51 x 31 the track is 50 x 30 and the thumb 26 wide, so x runs from 2.5 (off) to 22.5
    // (on), with 2 pixels spare at either end.
    const qreal x = track.left() + margin + (track.width() - diameter - 2 * margin) * thumbPosition_;
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + margin, diameter, diameter));
}

} // namespace ui

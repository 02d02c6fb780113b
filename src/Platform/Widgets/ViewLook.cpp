#include "Platform/Widgets/ViewLook.h"

#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ShadowEffect.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace ui {

ViewLook::ViewLook(QWidget* view)
    : QObject(view)
    , view_(view)
{
    view->installEventFilter(this);
}

ViewLook* ViewLook::of(QWidget* view)
{
    if (!view) {
        return nullptr;
    }
    for (QObject* child : view->children()) {
        if (auto* look = dynamic_cast<ViewLook*>(child)) {
            return look;
        }
    }
    return new ViewLook(view);
}

void ViewLook::setBackgroundColor(const QColor& color)
{
    const bool fromRectangle = shadowFromRectangle();
    const bool alphaChanged = backgroundColor_.alpha() != color.alpha();
    backgroundColor_ = color;
    if (shadow_.opacity > 0 && (fromRectangle != shadowFromRectangle() || (shadowFollowsBackground_ && alphaChanged))) {
        updateShadow();
    }
    view_->update();
}

void ViewLook::setCornerRadius(qreal radius)
{
    cornerRadius_ = std::max<qreal>(radius, 0);
    if (auto* effect = qobject_cast<ShadowEffect*>(view_->graphicsEffect())) {
        effect->setCornerRadius(cornerRadius_);
    }
    updateMask();
    view_->update();
}

void ViewLook::setBorderWidth(qreal width)
{
    borderWidth_ = std::max<qreal>(width, 0);
    view_->update();
}

void ViewLook::setBorderColor(const QColor& color)
{
    borderColor_ = color;
    view_->update();
}

void ViewLook::setClipsToBounds(bool clips)
{
    clipsToBounds_ = clips;
    updateMask();
    view_->update();
}

void ViewLook::setShadow(const Shadow& shadow)
{
    shadow_ = shadow;
    updateShadow();
}

void ViewLook::setShadowFollowsBackground(bool follows)
{
    shadowFollowsBackground_ = follows;
    updateShadow();
}

bool ViewLook::shadowFromRectangle() const
{
    return shadowFollowsBackground_ || backgroundColor_.alpha() == 255;
}

void ViewLook::updateShadow()
{
    if (shadow_.opacity <= 0) {
        view_->setGraphicsEffect(nullptr);
        return;
    }
    QColor color = shadow_.color;
    color.setAlphaF(float(std::clamp<qreal>(shadow_.opacity, 0, 1) * color.alphaF()));
    // A layer's shadow radius blurs about half as far as Qt's blur radius, which counts device
    // pixels.
    const qreal blurRadius = 2 * shadow_.radius * Screen::main().scale();
    if (shadowFromRectangle()) {
        // The background fills the rounded rectangle, so that is the shadow's shape: drawn from a
        // blurred picture kept for the look, not by blurring the view at every paint. Below a
        // translucent fill the shadow is as translucent, as the blur of the fill's pixels would be.
        auto* effect = qobject_cast<ShadowEffect*>(view_->graphicsEffect());
        if (!effect) {
            effect = new ShadowEffect(view_);
            view_->setGraphicsEffect(effect);
        }
        effect->setColor(color);
        effect->setOpacity(backgroundColor_.alphaF());
        effect->setOffset(shadow_.offset);
        effect->setBlurRadius(blurRadius);
        effect->setCornerRadius(cornerRadius_);
        return;
    }
    // The shadow follows whatever the view draws.
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(view_->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsDropShadowEffect;
        view_->setGraphicsEffect(effect);
    }
    effect->setColor(color);
    effect->setOffset(shadow_.offset);
    effect->setBlurRadius(blurRadius);
}

void ViewLook::updateMask()
{
    if (clipsToBounds_ && cornerRadius_ > 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(view_->rect()), cornerRadius_, cornerRadius_);
        view_->setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else {
        view_->clearMask();
    }
}

bool ViewLook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_) {
        return false;
    }
    if (event->type() == QEvent::Resize) {
        updateMask();
        return false;
    }
    if (event->type() != QEvent::Paint) {
        return false;
    }
    const QRectF bounds(view_->rect());
    if (backgroundColor_.alpha() > 0) {
        QPainter painter(view_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(backgroundColor_);
        painter.drawRoundedRect(bounds, cornerRadius_, cornerRadius_);
    }
    // The view's own content, then the border over it.
    static_cast<QObject*>(view_)->event(event);
    if (borderWidth_ > 0 && borderColor_.alpha() > 0) {
        QPainter painter(view_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(borderColor_, borderWidth_));
        painter.setBrush(Qt::NoBrush);
        const qreal half = borderWidth_ / 2;
        const qreal radius = std::max<qreal>(cornerRadius_ - half, 0);
        painter.drawRoundedRect(bounds.adjusted(half, half, -half, -half), radius, radius);
    }
    return true;
}

} // namespace ui

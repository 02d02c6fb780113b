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
#include <cmath>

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
    if (color == backgroundColor_) {
        // A row bound again with the same colour is not painted again for it.
        return;
    }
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

namespace {

// Qt's raster engine hands a fill of more than about 96 runs of pixels (a run per row, three on a
// row with antialiased edges) to its painting threads and waits for them; for a view of a few
// hundred pixels the hand-off costs the main thread far more than the fill. So the background is
// filled in pieces below that.
constexpr int kRowsPerPiece = 30;

// Fills the rectangle (device pixels, antialiased) in slices of whole rows: where two slices meet
// lies on a pixel's edge, so each pixel gets the coverage the whole rectangle would give it.
void fillInSlices(QPainter& painter, const QRectF& area, const QColor& color)
{
    for (qreal top = area.top(); top < area.bottom();) {
        const qreal bottom = std::min(area.bottom(), std::floor(top) + kRowsPerPiece);
        painter.fillRect(QRectF(area.left(), top, area.width(), bottom - top), color);
        top = bottom;
    }
}

} // namespace

void ViewLook::paintBackground() const
{
    QPainter painter(view_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor_);
    const QRectF bounds(view_->rect());
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0) {
        painter.drawRoundedRect(bounds, cornerRadius_, cornerRadius_);
        return;
    }
    // In device pixels: the rectangle, its corners' reach (as Qt's rounded rectangle has it, at
    // most half of each side), and the whole pixels past the corners.
    const QRectF area = toDevice.mapRect(bounds);
    const qreal rx = std::min(cornerRadius_, bounds.width() / 2) * toDevice.m11();
    const qreal ry = std::min(cornerRadius_, bounds.height() / 2) * toDevice.m22();
    if (rx <= 0 || ry <= 0) {
        // Square corners: one rectangle.
        painter.setWorldTransform(toDevice.inverted());
        fillInSlices(painter, area, backgroundColor_);
        return;
    }
    const qreal left = std::ceil(area.left() + rx);
    const qreal right = std::floor(area.right() - rx);
    const qreal top = std::ceil(area.top() + ry);
    const qreal bottom = std::floor(area.bottom() - ry);
    if (left > right || top > bottom) {
        painter.drawRoundedRect(bounds, cornerRadius_, cornerRadius_);
        return;
    }
    painter.setWorldTransform(toDevice.inverted());
    // The rounded rectangle cut on whole pixels, without overlaps (a translucent colour is drawn
    // once on every pixel): the band between the top corners, the middle across the whole width,
    // the band between the bottom corners, and the four corners as the rounded rectangle's path
    // has them.
    fillInSlices(painter, QRectF(QPointF(left, area.top()), QPointF(right, top)), backgroundColor_);
    fillInSlices(painter, QRectF(QPointF(area.left(), top), QPointF(area.right(), bottom)), backgroundColor_);
    fillInSlices(painter, QRectF(QPointF(left, bottom), QPointF(right, area.bottom())), backgroundColor_);
    // Each corner: the inner corner of its piece, the piece's edge to the arc, the arc, and the
    // piece's other edge back.
    const QSizeF arc(2 * rx, 2 * ry);
    const struct {
        QPointF inner;
        QPointF toArc;
        QRectF arc;
        qreal startAngle;
        QPointF fromArc;
    } corners[] = {
        { { left, top }, { left, area.top() }, { area.topLeft(), arc }, 90, { area.left(), top } },
        { { right, top },
          { area.right(), top },
          { QPointF(area.right() - arc.width(), area.top()), arc },
          0,
          { right, area.top() } },
        { { left, bottom },
          { area.left(), bottom },
          { QPointF(area.left(), area.bottom() - arc.height()), arc },
          180,
          { left, area.bottom() } },
        { { right, bottom },
          { right, area.bottom() },
          { QPointF(area.right() - arc.width(), area.bottom() - arc.height()), arc },
          270,
          { area.right(), bottom } },
    };
    for (const auto& corner : corners) {
        QPainterPath path;
        path.moveTo(corner.inner);
        path.lineTo(corner.toArc);
        path.arcTo(corner.arc, corner.startAngle, 90);
        path.lineTo(corner.fromArc);
        path.closeSubpath();
        painter.drawPath(path);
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
        paintBackground();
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

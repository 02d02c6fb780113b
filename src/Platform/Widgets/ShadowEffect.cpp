#include "Platform/Widgets/ShadowEffect.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// Whether the point lies in the rectangle with corners rounded by the radius (the rectangle is
// convex: a rectangle whose four corners lie in it lies in it whole).
bool insideRoundedRect(const QPointF& point, const QRectF& rect, qreal radius)
{
    if (!rect.contains(point)) {
        return false;
    }
    const qreal x = std::clamp(point.x(), rect.left() + radius, rect.right() - radius);
    const qreal y = std::clamp(point.y(), rect.top() + radius, rect.bottom() - radius);
    return (point.x() - x) * (point.x() - x) + (point.y() - y) * (point.y() - y) <= radius * radius;
}

// Blurs the alpha values of a width x height image (row by row, then column by column) with a
// one-pole filter run forward and backward: a fully covered pixel leaves at most 2/255 of itself
// at the radius's distance, as Qt's drop shadow does.
void blurAlpha(std::vector<float>& alpha, int width, int height, qreal radius)
{
    if (radius <= 1e-5) {
        return;
    }
    const auto k = float(1.0 - std::pow(2.0 / 255.0, 1.0 / radius));
    const auto pass = [&](int lines, int length, int lineStep, int step) {
        for (int line = 0; line < lines; ++line) {
            float* values = alpha.data() + std::ptrdiff_t(line) * lineStep;
            float z = 0;
            for (int i = 0; i < length; ++i) {
                z += k * (values[std::ptrdiff_t(i) * step] - z);
                values[std::ptrdiff_t(i) * step] = z;
            }
            for (int i = length - 1; i >= 0; --i) {
                z += k * (values[std::ptrdiff_t(i) * step] - z);
                values[std::ptrdiff_t(i) * step] = z;
            }
        }
    };
    pass(height, width, width, 1);
    pass(width, height, 1, width);
}

// The blur of Qt's drop shadow: from a radius of 4 pixels on it blurs the image at half its
// size with half the radius and scales the result back up smoothly, which softens the edge a
// little more; the same here, so that both shadows look alike.
std::vector<float> blurredAlpha(std::vector<float> alpha, int width, int height, qreal radius)
{
    if (radius < 4 || width < 2 || height < 2) {
        blurAlpha(alpha, width, height, radius);
        return alpha;
    }
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    std::vector<float> half(std::size_t(halfWidth) * std::size_t(halfHeight));
    const auto at = [](std::vector<float>& values, int lineWidth, int x, int y) -> float& {
        return values[std::size_t(y) * std::size_t(lineWidth) + std::size_t(x)];
    };
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            at(half, halfWidth, x, y) = (at(alpha, width, 2 * x, 2 * y) + at(alpha, width, 2 * x + 1, 2 * y)
                                         + at(alpha, width, 2 * x, 2 * y + 1) + at(alpha, width, 2 * x + 1, 2 * y + 1))
                / 4;
        }
    }
    blurAlpha(half, halfWidth, halfHeight, radius / 2);
    // Back to the full size, each pixel's centre read between the half image's centres.
    const auto sample = [&](qreal position, int size, int& low, int& high, float& weight) {
        const qreal source = std::clamp<qreal>((position + 0.5) / 2 - 0.5, 0, size - 1);
        low = int(std::floor(source));
        high = std::min(low + 1, size - 1);
        weight = float(source - low);
    };
    for (int y = 0; y < height; ++y) {
        int top = 0;
        int bottom = 0;
        float down = 0;
        sample(y, halfHeight, top, bottom, down);
        for (int x = 0; x < width; ++x) {
            int left = 0;
            int right = 0;
            float across = 0;
            sample(x, halfWidth, left, right, across);
            const float upper = at(half, halfWidth, left, top) * (1 - across)
                + at(half, halfWidth, right, top) * across;
            const float lower = at(half, halfWidth, left, bottom) * (1 - across)
                + at(half, halfWidth, right, bottom) * across;
            at(alpha, width, x, y) = upper * (1 - down) + lower * down;
        }
    }
    return alpha;
}

// The blurred shadow of a rounded rectangle inset by the margin in an image of the given size
// (all in device pixels), in the colour; kept in Qt's pixmap cache.
QPixmap shadowPixmap(QSize size, qreal margin, qreal cornerRadius, qreal blurRadius, const QColor& color,
                     qreal devicePixelRatio)
{
    // The measures by their exact bits: formatting them as decimals would cost more than the
    // lookup at every paint.
    const auto bits = [](qreal value) { return QString::number(std::bit_cast<quint64>(double(value)), 16); };
    const QString key = QLatin1String("ui::ShadowEffect:") + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height()) + QLatin1Char(':') + bits(margin) + QLatin1Char(':') + bits(cornerRadius)
        + QLatin1Char(':') + bits(blurRadius) + QLatin1Char(':') + QString::number(color.rgba(), 16) + QLatin1Char(':')
        + bits(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin),
                                cornerRadius, cornerRadius);
    }
    const int width = size.width();
    const int height = size.height();
    std::vector<float> alpha(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)] = float(qAlpha(line[x])) / 255.0f;
        }
    }
    alpha = blurredAlpha(std::move(alpha), width, height, blurRadius);
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    const float colorAlpha = float(color.alphaF());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = std::clamp(alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)], 0.0f, 1.0f)
                * colorAlpha;
            line[x] = qRgba(qRound(float(color.red()) * a), qRound(float(color.green()) * a),
                            qRound(float(color.blue()) * a), qRound(255.0f * a));
        }
    }
    pixmap = QPixmap::fromImage(std::move(shadow));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

ShadowEffect::ShadowEffect(QWidget* view)
    : QGraphicsEffect(view)
    , view_(view)
{
}

void ShadowEffect::setColor(const QColor& color)
{
    if (color_ == color) {
        return;
    }
    color_ = color;
    update();
}

void ShadowEffect::setOffset(const QPointF& offset)
{
    if (offset_ == offset) {
        return;
    }
    offset_ = offset;
    updateBoundingRect();
}

void ShadowEffect::setBlurRadius(qreal radius)
{
    radius = std::max<qreal>(radius, 0);
    if (qFuzzyCompare(blurRadius_ + 1, radius + 1)) {
        return;
    }
    blurRadius_ = radius;
    updateBoundingRect();
}

void ShadowEffect::setCornerRadius(qreal radius)
{
    radius = std::max<qreal>(radius, 0);
    if (qFuzzyCompare(cornerRadius_ + 1, radius + 1)) {
        return;
    }
    cornerRadius_ = radius;
    update();
}

void ShadowEffect::setOpacity(qreal opacity)
{
    opacity = std::clamp<qreal>(opacity, 0, 1);
    if (qFuzzyCompare(opacity_ + 1, opacity + 1)) {
        return;
    }
    opacity_ = opacity;
    update();
}

int ShadowEffect::margin() const
{
    return int(std::ceil(blurRadius_)) + 2;
}

QRectF ShadowEffect::boundingRectFor(const QRectF& rect) const
{
    const int margin = this->margin();
    return rect.united(rect.translated(offset_).adjusted(-margin, -margin, margin, margin));
}

void ShadowEffect::draw(QPainter* painter)
{
    if (color_.alpha() > 0 && opacity_ > 0) {
        const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
        if (!bounds.isEmpty()) {
            painter->save();
            painter->setOpacity(painter->opacity() * opacity_);
            paintShadow(painter, bounds, painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
            painter->restore();
        }
    }
    // On the window's backing store the view is drawn directly. Pictured through a painter of
    // its own (QWidget::render onto a painter, an ancestor's effect) Qt would move its children
    // by the view's position twice on that path, so there it is drawn from a picture of it, as
    // Qt's own effects do.
    const QWidget* window = view_ ? view_->window() : nullptr;
    QBackingStore* store = window ? window->backingStore() : nullptr;
    if (store && painter->device() == store->paintDevice()) {
        drawSource(painter);
        return;
    }
    QPoint position;
    const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &position, QGraphicsEffect::NoPad);
    if (picture.isNull()) {
        return;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(position, picture);
    painter->restore();
}

void ShadowEffect::paintShadow(QPainter* painter, const QRectF& bounds, qreal devicePixelRatio) const
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int margin = this->margin();
    const QRectF target = bounds.translated(offset_).adjusted(-margin, -margin, margin, margin);
    const qreal corner = std::min({ cornerRadius_, bounds.width() / 2, bounds.height() / 2 });
    // Beyond this many points from each edge the shadow no longer changes along that edge.
    const int slice = int(std::ceil(2 * margin + corner));
    // Nine parts: the corners as they are, the edges stretched along them, the middle stretched.
    // Each part begins and ends on a whole pixel, in the picture and on the device: two parts
    // that shared a pixel would both draw it, a seam that shows through a translucent fill.
    const QTransform toDevice = painter->deviceTransform();
    const bool snaps = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    const qreal scaleX = snaps ? toDevice.m11() : ratio;
    const qreal scaleY = snaps ? toDevice.m22() : ratio;
    const qreal shiftX = snaps ? toDevice.dx() : 0;
    const qreal shiftY = snaps ? toDevice.dy() : 0;
    const int sliceInPixels = int(std::ceil(slice * ratio));
    // An even side keeps the blur's halving (see blurredAlpha) alike on both sides.
    const int side = 2 * sliceInPixels + 2;
    const qreal left = std::round(target.left() * scaleX + shiftX);
    const qreal right = std::round(target.right() * scaleX + shiftX);
    const qreal top = std::round(target.top() * scaleY + shiftY);
    const qreal bottom = std::round(target.bottom() * scaleY + shiftY);
    if (target.width() < 2 * slice + 2 || target.height() < 2 * slice + 2 || right - left < side
        || bottom - top < side) {
        // Too small to stretch: the shadow of this very size.
        const QSize size(int(std::ceil(target.width() * ratio)), int(std::ceil(target.height() * ratio)));
        painter->drawPixmap(target.topLeft(),
                            shadowPixmap(size, margin * ratio, corner * ratio, blurRadius_, color_, ratio));
        return;
    }
    const QPixmap pixmap = shadowPixmap(QSize(side, side), margin * ratio, corner * ratio, blurRadius_, color_, ratio);
    const qreal source[] = { 0, qreal(sliceInPixels), qreal(side - sliceInPixels), qreal(side) };
    const qreal xs[] = { (left - shiftX) / scaleX, (left + sliceInPixels - shiftX) / scaleX,
                         (right - sliceInPixels - shiftX) / scaleX, (right - shiftX) / scaleX };
    const qreal ys[] = { (top - shiftY) / scaleY, (top + sliceInPixels - shiftY) / scaleY,
                         (bottom - sliceInPixels - shiftY) / scaleY, (bottom - shiftY) / scaleY };
    // The middle part lies under the view: where the view's fill is opaque and covers it (a pixel
    // to spare for the fill's antialiased edge) it would only be painted over.
    const QRectF middle = QRectF(QPointF(xs[1], ys[1]), QPointF(xs[2], ys[2]))
                              .adjusted(-1 / scaleX, -1 / scaleY, 1 / scaleX, 1 / scaleY);
    const QPointF middleCorners[] = { middle.topLeft(), middle.topRight(), middle.bottomLeft(), middle.bottomRight() };
    const bool middleHidden = opacity_ >= 1 && painter->opacity() >= 1
        && std::all_of(std::begin(middleCorners), std::end(middleCorners),
                       [&](const QPointF& point) { return insideRoundedRect(point, bounds, corner); });
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && middleHidden) {
                continue;
            }
            painter->drawPixmap(
                QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])), pixmap,
                QRectF(QPointF(source[column], source[row]), QPointF(source[column + 1], source[row + 1])));
        }
    }
}

} // namespace ui

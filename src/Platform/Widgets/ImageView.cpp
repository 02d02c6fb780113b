/*
 * Keeps only an image name and a tint, and asks SvgImage for the size and pixels when layout or
 * painting needs them. The setters therefore just schedule that work, and imageRect() supplies the
 * geometry that paintEvent() draws into.
 */
#include "Platform/Widgets/ImageView.h"

#include "Platform/Core/SvgImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ImageView::ImageView(const QString& imageName, QWidget* parent)
    : ImageView(parent)
{
    setImageName(imageName);
}

void ImageView::setImageName(const QString& name)
{
    if (imageName_ == name) {
        return;
    }
    imageName_ = name;
    // Another image may have another natural size, so layouts must ask sizeHint() again; a tint
    // changes pixels only.
    updateGeometry();
    update();
}

void ImageView::setTintColor(const std::optional<QColor>& color)
{
    tint_ = color;
    update();
}

QRectF ImageView::imageRect() const
{
    const QSize natural = SvgImage::naturalSize(imageName_);
    if (natural.isEmpty() || width() <= 0 || height() <= 0) {
        return {};
    }
    // The larger ratio covers both axes: a 20 by 20 image in a 100 by 50 view scales by 5, not
    // 2.5, and its top lands at -25.
    const qreal scale = std::max(qreal(width()) / natural.width(), qreal(height()) / natural.height());
    const QSizeF size(natural.width() * scale, natural.height() * scale);
    return QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
}

QSize ImageView::sizeHint() const
{
    const QSize natural = SvgImage::naturalSize(imageName_);
    return natural.isEmpty() ? QSize(0, 0) : natural;
}

void ImageView::paintEvent(QPaintEvent*)
{
    const QRectF target = imageRect();
    if (target.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Rendered at the covering size in device pixels, then drawn clipped to the view.
    const QSize pixels(int(std::ceil(target.width() * ratio)), int(std::ceil(target.height() * ratio)));
    const QPixmap pixmap = SvgImage::pixmap(imageName_, pixels, tint_);
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

} // namespace ui

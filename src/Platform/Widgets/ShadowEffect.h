#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace ui {

// The shadow of a view whose content fills its rounded rectangle: the rectangle, blurred and
// offset, drawn below the view, which is then drawn directly. Qt's drop shadow renders the view
// into a pixmap and blurs it at every paint of it; this one blurs once per look (corner radius,
// blur, colour, device pixel ratio), keeps the result as a nine-part pixmap in Qt's pixmap cache and
// stretches it to the view. The blur is Qt's drop shadow's (an exponential blur whose reach is the
// blur radius), so both look alike.
class ShadowEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    // The effect of that view (set it with view->setGraphicsEffect), which owns it.
    explicit ShadowEffect(QWidget* view);

    // The shadow's colour, its alpha included.
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // Where the shadow lies against the view, in points.
    QPointF offset() const { return offset_; }
    void setOffset(const QPointF& offset);
    // How far the shadow's edge is blurred, in device pixels (as Qt's drop shadow counts it).
    qreal blurRadius() const { return blurRadius_; }
    void setBlurRadius(qreal radius);
    // The corners of the view's rectangle, in points.
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    // How much of the shadow shows, from 0 to 1 (a translucent view's alpha); the kept blur is
    // the same at every opacity.
    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    // How far the shadow reaches beyond the offset rectangle, in whole points: the blur radius
    // (device pixels, so at most as many points at a ratio of 1 or more) and a little more.
    int margin() const;
    void paintShadow(QPainter* painter, const QRectF& bounds, qreal devicePixelRatio) const;

    QPointer<QWidget> view_;
    QColor color_ = QColor(63, 63, 63, 180);
    QPointF offset_ { 8, 8 };
    qreal blurRadius_ = 1;
    qreal cornerRadius_ = 0;
    qreal opacity_ = 1;
};

} // namespace ui

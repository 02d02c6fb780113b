#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>

class QWidget;

namespace ui {

// The look of a view as a layer gives it: a background colour filled inside the rounded corners,
// a border drawn inside the bounds over the view's own content, clipping of its children to the
// rounded bounds, and a shadow that shows outside the view, below it. One per view, made on first
// use and owned by the view; any widget (a label, a button, a plain view) can have one.
class ViewLook : public QObject
{
public:
    struct Shadow {
        QColor color = Qt::black;
        qreal opacity = 0; // no shadow
        QPointF offset { 0, -3 };
        qreal radius = 3; // how far the shadow's edge is blurred, in points
    };

    static ViewLook* of(QWidget* view);

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return borderWidth_; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    // Children are always clipped to the view's rectangle (see Layout::host for views that reach
    // beyond it); with clipping the rounded corners clip them too.
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips);
    Shadow shadow() const { return shadow_; }
    void setShadow(const Shadow& shadow);
    // Whether the view draws nothing outside its background's rounded rectangle (a tile's texts
    // on its fill): its shadow is then always the rectangle's, at the background's alpha, drawn
    // from the kept blur even while the background is translucent.
    bool shadowFollowsBackground() const { return shadowFollowsBackground_; }
    void setShadowFollowsBackground(bool follows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ViewLook(QWidget* view);
    void updateMask();
    // The rounded rectangle of the background colour.
    void paintBackground() const;
    // The view's shadow effect for the shadow and the background: drawn from the rounded
    // rectangle when an opaque background fills it (or the shadow follows the background), from
    // the view's own pixels otherwise.
    void updateShadow();
    // Whether the shadow is drawn from the rounded rectangle.
    bool shadowFromRectangle() const;

    QWidget* view_;
    QColor backgroundColor_ = Qt::transparent;
    qreal cornerRadius_ = 0;
    qreal borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
    bool clipsToBounds_ = false;
    Shadow shadow_;
    bool shadowFollowsBackground_ = false;
};

} // namespace ui

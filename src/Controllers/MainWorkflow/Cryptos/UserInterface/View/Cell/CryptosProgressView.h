#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// A bar in `color` as long as `progressValue` times the view's width, never longer; it grows from
// the leading edge, or, turned round, from the trailing edge. A change of the value moves the
// bar's end linearly.
class CryptosProgressView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAnimationMilliseconds = 250;

    CryptosProgressView(Qt::Alignment alignment, const QColor& color, QWidget* parent = nullptr);

    void setProgressValue(double value);
    double progressValue() const { return target_; }
    // The bar as painted now (mid-way while it moves).
    QRectF barRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static double clamped(double value);

    Qt::Alignment alignment_;
    QColor color_;
    double target_ = 0;
    double shown_ = 0;
    QVariantAnimation* animation_;
};

#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace testsupport {

// A view that paints its own rounded rectangle in one piece, antialiased, as Qt draws it: the
// reference for looks that draw one.
class PaintedRoundedRect : public QWidget
{
public:
    PaintedRoundedRect(QWidget* parent, qreal radius, const QColor& fill)
        : QWidget(parent)
        , radius_(radius)
        , fill_(fill)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }

private:
    qreal radius_;
    QColor fill_;
};

} // namespace testsupport

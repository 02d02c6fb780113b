/*
 * Turns one device pixel into points, places a strip that thin just inside one edge of a
 * rectangle, and fills it.
 */
#include "Platform/Widgets/Hairline.h"

#include "Platform/Widgets/Screen.h"

#include <QPainter>

namespace ui {

qreal Hairline::thickness()
{
    return 1.0 / Screen::main().scale();
}

QRectF Hairline::along(const QRectF& bounds, Qt::Edge edge)
{
    const qreal t = thickness();
    switch (edge) {
    case Qt::TopEdge: return QRectF(bounds.left(), bounds.top(), bounds.width(), t);
    // QRectF::bottom() is top plus height, so at scale 2 bounds from 0 to 44 give a strip from
    // 43.5 to 44.
    case Qt::BottomEdge: return QRectF(bounds.left(), bounds.bottom() - t, bounds.width(), t);
    case Qt::LeftEdge: return QRectF(bounds.left(), bounds.top(), t, bounds.height());
    case Qt::RightEdge: return QRectF(bounds.right() - t, bounds.top(), t, bounds.height());
    }
    return {};
}

void Hairline::paint(QPainter& painter, const QRectF& line, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(line, color);
    painter.restore();
}

} // namespace ui

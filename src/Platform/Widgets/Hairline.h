#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace ui {

// A separator line one device pixel thick: 1 divided by the main screen's scale. No widget can be
// a third of a point high, so the view that owns a hairline paints it as a rectangle.
class Hairline
{
public:
    // The thickness in points.
    static qreal thickness();
    // The hairline inside `bounds` along one of its edges.
    static QRectF along(const QRectF& bounds, Qt::Edge edge);
    // Fills the rectangle without antialiasing, so that a line on the device's pixel grid covers
    // whole pixels and nothing of its neighbours.
    static void paint(QPainter& painter, const QRectF& line, const QColor& color);
};

} // namespace ui

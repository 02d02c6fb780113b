#pragma once

#include <QPointF>
#include <QtGlobal>

#include <utility>

class QMouseEvent;

namespace ui {

// Tells the first delivery of a mouse press from its copies: a press that no widget takes
// travels up to the parents of the widget under the pointer, and an application-wide event
// filter sees it once for each of them.
class PressTracker
{
public:
    bool isFirstDelivery(const QMouseEvent& press);

private:
    std::pair<quint64, QPointF> last_ { 0, QPointF(-1e9, -1e9) };
};

} // namespace ui

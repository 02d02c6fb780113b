#include "Platform/Widgets/InteractivePopGesture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

InteractivePopGesture::InteractivePopGesture(QWidget *area, std::function<void()> onPop, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_onPop(std::move(onPop))
{
    // Mouse events go to the widget under the pointer, deep inside the content, so the swipe is
    // watched application-wide and filtered by position.
    QCoreApplication::instance()->installEventFilter(this);
}

InteractivePopGesture::~InteractivePopGesture()
{
    if (auto *app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

bool InteractivePopGesture::isEnabled() const
{
    return m_enabled;
}

void InteractivePopGesture::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_tracking = false;
    }
}

bool InteractivePopGesture::hasDelegate() const
{
    return static_cast<bool>(m_delegate);
}

void InteractivePopGesture::setDelegate(Delegate delegate)
{
    m_delegate = std::move(delegate);
}

bool InteractivePopGesture::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!m_enabled || !m_area || !widget || !m_area->isVisible()
        || (widget != m_area && !m_area->isAncestorOf(widget))) {
        return false;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const qreal x = m_area->mapFromGlobal(mouse->globalPosition()).x();
    if (type == QEvent::MouseButtonPress) {
        m_tracking = x >= 0 && x < kEdgeWidth && (!m_delegate || m_delegate());
        m_startX = x;
        return false;
    }
    const bool swiped = m_tracking && x - m_startX > m_area->width() / 3.0;
    m_tracking = false;
    if (swiped && m_onPop) {
        m_onPop();
        // The release ends the swipe; the widget under the pointer does not see it as a click.
        return true;
    }
    return false;
}

} // namespace ui

#include "Platform/Widgets/InteractivePopGesture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

InteractivePopGesture::InteractivePopGesture(QWidget* area, std::function<void()> onPop, QObject* parent)
    : QObject(parent)
    , area_(area)
    , onPop_(std::move(onPop))
{
    // Mouse events go to the widget under the pointer, deep inside the content, so the swipe is
    // watched application-wide and filtered by position.
    QCoreApplication::instance()->installEventFilter(this);
}

InteractivePopGesture::~InteractivePopGesture()
{
    if (auto* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

bool InteractivePopGesture::isEnabled() const
{
    return enabled_;
}

void InteractivePopGesture::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled) {
        tracking_ = false;
    }
}

bool InteractivePopGesture::hasDelegate() const
{
    return static_cast<bool>(delegate_);
}

void InteractivePopGesture::setDelegate(Delegate delegate)
{
    delegate_ = std::move(delegate);
}

bool InteractivePopGesture::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!enabled_ || !area_ || !widget || !area_->isVisible() || (widget != area_ && !area_->isAncestorOf(widget))) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const qreal x = area_->mapFromGlobal(mouse->globalPosition()).x();
    if (type == QEvent::MouseButtonPress) {
        tracking_ = x >= 0 && x < kEdgeWidth && (!delegate_ || delegate_());
        startX_ = x;
        return false;
    }
    const bool swiped = tracking_ && x - startX_ > area_->width() / 3.0;
    tracking_ = false;
    if (swiped && onPop_) {
        onPop_();
        // The release ends the swipe; the widget under the pointer does not see it as a click.
        return true;
    }
    return false;
}

} // namespace ui

/*
 * Maps the view into window coordinates and measures how far each edge reaches into the unsafe
 * margin.
 */
#include "Library/UI/Extensions/SafeAreaInsets.h"

#include "Platform/Widgets/Window.h"

#include <QWidget>

QMargins safeAreaInsets(const QWidget& view)
{
    auto* window = qobject_cast<ui::Window*>(view.window());
    if (!window || window == &view)
        return {};
    const QMargins insets = window->safeAreaInsets();
    const QRect inWindow(view.mapTo(window, QPoint(0, 0)), view.size());
    // A view starting at y 20 under a top inset of 50 gets 30; one starting at 60 gets 0.
    return QMargins(qMax(0, insets.left() - inWindow.left()), qMax(0, insets.top() - inWindow.top()),
                    qMax(0, inWindow.right() + 1 - (window->width() - insets.right())),
                    qMax(0, inWindow.bottom() + 1 - (window->height() - insets.bottom())));
}

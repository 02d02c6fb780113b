#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

class ViewController;
class Window;

// Pictures of controllers for tests and for the developer snapshot tool.
class ViewSnapshot
{
public:
    // The controller's view as it is laid out now (loaded and sized first when needed); a window's
    // root controller is pictured with the whole window, presented controllers included.
    // scale > 1 renders at that many pixels per point.
    static QImage image(ViewController* controller, qreal scale = 1.0);
    static QImage image(QWidget* widget, qreal scale = 1.0);

    // Writes the picture as PNG; false when the file cannot be written.
    static bool savePng(ViewController* controller, const QString& path, qreal scale = 1.0);
    static bool savePng(QWidget* widget, const QString& path, qreal scale = 1.0);
};

} // namespace ui

#include "Platform/Widgets/ViewSnapshot.h"

#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace ui {

namespace {
void settleLayout(QWidget* widget)
{
    // Pending layout and show requests are handled so that the picture shows the final geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = widget->layout()) {
        layout->activate();
    }
    QCoreApplication::sendPostedEvents();
}
} // namespace

QImage ViewSnapshot::image(QWidget* widget, qreal scale)
{
    if (!widget) {
        return {};
    }
    widget->ensurePolished();
    if (!widget->isVisible() && widget->size().isEmpty()) {
        widget->resize(widget->sizeHint().isValid() ? widget->sizeHint() : QSize(Window::kWidth, Window::kHeight));
    }
    settleLayout(widget);
    QImage picture((QSizeF(widget->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Rendered as on a screen of that many pixels per point, so that graphics effects (shadows)
    // render their source and their blur in device pixels too.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    picture.setDevicePixelRatio(1.0);
    return picture;
}

QImage ViewSnapshot::image(ViewController* controller, qreal scale)
{
    if (!controller) {
        return {};
    }
    Window* window = controller->window();
    if (window && window->rootViewController() == controller) {
        return image(static_cast<QWidget*>(window), scale);
    }
    QWidget* view = controller->view();
    if (!window && !view->parentWidget() && view->size() != QSize(Window::kWidth, Window::kHeight)) {
        // A controller on its own is pictured at the size of the phone window.
        view->resize(Window::kWidth, Window::kHeight);
    }
    return image(view, scale);
}

bool ViewSnapshot::savePng(ViewController* controller, const QString& path, qreal scale)
{
    const QImage picture = image(controller, scale);
    return !picture.isNull() && picture.save(path, "PNG");
}

bool ViewSnapshot::savePng(QWidget* widget, const QString& path, qreal scale)
{
    const QImage picture = image(widget, scale);
    return !picture.isNull() && picture.save(path, "PNG");
}

} // namespace ui

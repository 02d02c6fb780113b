/*
 * Lets constraints place separator lines that the view itself draws. Each placeholder takes part
 * in the layout, a layout pass asks the view to repaint, and the event filter then fills the
 * solved frames before the view handles its own paint event.
 */
#include "HairlineSeparators.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/Layout.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

HairlineSeparators::HairlineSeparators(QWidget* view)
    : QObject(view)
    , view_(view)
{
    view->installEventFilter(this);
    ui::Layout::setLayoutHook(view, [view] { view->update(); });
}

QWidget* HairlineSeparators::makeSeparator(Qt::Orientation orientation)
{
    auto* separator = new QWidget(view_);
    // The placeholder is a real child widget, so without this it would take the clicks that fall
    // on the line.
    separator->setAttribute(Qt::WA_TransparentForMouseEvents);
    const ui::LayoutAttribute thickness = orientation == Qt::Horizontal ? ui::LayoutAttribute::height
                                                                        : ui::LayoutAttribute::width;
    ui::Layout::equal(separator, thickness, ui::Hairline::thickness());
    separators_.emplace_back(separator);
    view_->update();
    return separator;
}

QList<QRectF> HairlineSeparators::lines() const
{
    QList<QRectF> result;
    for (const QPointer<QWidget>& separator : separators_) {
        // A placeholder deleted elsewhere leaves a null pointer, which is skipped, so its line
        // simply disappears.
        if (separator) {
            result.append(ui::Layout::frame(separator));
        }
    }
    return result;
}

bool HairlineSeparators::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && event->type() == QEvent::Paint) {
        // Painted before the view's own content; the view's paint event follows as usual.
        QPainter painter(view_);
        const QColor color = colorFromHex(QStringLiteral("e9e9e9"));
        for (const QRectF& line : lines()) {
            ui::Hairline::paint(painter, line, color);
        }
    }
    // The painter has gone out of scope by now, which matters because a widget can have only one
    // active painter and the view may open its own next.
    return QObject::eventFilter(watched, event);
}

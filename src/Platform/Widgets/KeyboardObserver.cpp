/*
 * Derives keyboard signals from the application's focus changes. focusChanged() remembers the
 * field being edited and announces show or hide, while the event filter and endEditing() only
 * clear the focus and leave the hide signal to the focus change that follows. The application
 * object must exist before instance() is called, since the observer hooks into it and is its
 * child.
 */
#include "Platform/Widgets/KeyboardObserver.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {
const char* const kKeepsEditingProperty = "ui_keepsEditing";
}

KeyboardObserver* KeyboardObserver::instance()
{
    // Turns null when the application deletes the observer, so the static pointer never dangles.
    static QPointer<KeyboardObserver> observer;
    if (!observer) {
        observer = new KeyboardObserver(qApp);
    }
    return observer;
}

KeyboardObserver::KeyboardObserver(QObject* parent)
    : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &KeyboardObserver::focusChanged);
    qApp->installEventFilter(this);
}

void KeyboardObserver::endEditing(QWidget* view)
{
    QWidget* focus = QApplication::focusWidget();
    if (view && focus && (focus == view || view->isAncestorOf(focus)) && isEditable(focus)) {
        focus->clearFocus();
    }
}

void KeyboardObserver::markKeepsEditing(QWidget* widget)
{
    widget->setProperty(kKeepsEditingProperty, true);
}

bool KeyboardObserver::isEditable(const QWidget* widget)
{
    if (!widget || !widget->isEnabled()) {
        return false;
    }
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return !line->isReadOnly();
    }
    if (auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->isReadOnly();
    }
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        return !spin->isReadOnly();
    }
    return false;
}

QRect KeyboardObserver::frameFor(const QWidget* field)
{
    const QWidget* window = field->window();
    // In a 400 by 800 window the band starts at y = 509.
    return QRect(0, window->height() - keyboardHeight, window->width(), keyboardHeight);
}

void KeyboardObserver::focusChanged(QWidget* old, QWidget* now)
{
    if (isEditable(now)) {
        // Focus coming back to the same field, as when its window is activated again, announces
        // nothing.
        if (now != field_) {
            field_ = now;
            frame_ = frameFor(now);
            emit keyboardWillShow(frame_);
        }
        return;
    }
    if (!field_) {
        return;
    }
    // A window losing activation keeps its field's focus for when it comes back.
    if (!now && old == field_ && field_->window()->focusWidget() == field_) {
        return;
    }
    // State is settled before the signal, so a handler finds isKeyboardShown() false, and the copy
    // keeps its value even if a handler focuses another field.
    const QRect frame = frame_;
    field_.clear();
    emit keyboardWillHide(frame);
}

bool KeyboardObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !endsEditingOnTapOutside_ || !watched->isWidgetType()) {
        return false;
    }
    // Only the first receiver of a press, the widget under the pointer, counts.
    if (!presses_.isFirstDelivery(*static_cast<QMouseEvent*>(event))) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!isEditable(focus)) {
        return false;
    }
    auto* target = static_cast<QWidget*>(watched);
    // A press in a text edit lands on its viewport, so the field is found among the parents.
    // Another editable field also ends the walk, which lets focus pass straight to it without a
    // hide in between.
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (widget == focus || isEditable(widget) || widget->property(kKeepsEditingProperty).toBool()) {
            return false;
        }
    }
    focus->clearFocus();
    return false;
}

} // namespace ui

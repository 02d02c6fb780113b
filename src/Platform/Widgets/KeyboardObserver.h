#pragma once

#include "Platform/Widgets/PressTracker.h"

#include <QObject>
#include <QPointer>
#include <QRect>

namespace ui {

// The application-wide stand-in for the phone's on-screen keyboard. The keyboard "shows" when
// focus enters an editable field (again when it moves to another field) and "hides" when focus
// leaves editable fields; its frame is a keyboard-sized band at the bottom of the field's
// window. It also ends editing when the user presses anywhere outside the field being edited
// (except on widgets marked with markKeepsEditing(), such as drop-down lists).
class KeyboardObserver : public QObject
{
    Q_OBJECT

public:
    // The height of the phone's keyboard that the screens make room for.
    static constexpr int keyboardHeight = 291;

    // Created on first use, alive as long as the application object.
    static KeyboardObserver* instance();

    bool isKeyboardShown() const { return !field_.isNull(); }
    QRect keyboardFrame() const { return frame_; }

    void setEndsEditingOnTapOutside(bool ends) { endsEditingOnTapOutside_ = ends; }
    bool endsEditingOnTapOutside() const { return endsEditingOnTapOutside_; }

    // Ends the editing of the field that has focus when it is the view or lies inside it.
    static void endEditing(QWidget* view);

    // Presses on this widget (and inside it) leave the editing as it is.
    static void markKeepsEditing(QWidget* widget);
    static bool isEditable(const QWidget* widget);

signals:
    // The keyboard's frame in the coordinates of the field's window.
    void keyboardWillShow(const QRect& endFrame);
    void keyboardWillHide(const QRect& endFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardObserver(QObject* parent);
    void focusChanged(QWidget* old, QWidget* now);
    static QRect frameFor(const QWidget* field);

    QPointer<QWidget> field_;
    QRect frame_;
    bool endsEditingOnTapOutside_ = true;
    PressTracker presses_;
};

} // namespace ui

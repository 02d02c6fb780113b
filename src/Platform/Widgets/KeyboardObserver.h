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
    static KeyboardObserver *instance();

    bool isKeyboardShown() const { return !m_field.isNull(); }
    QRect keyboardFrame() const { return m_frame; }

    void setEndsEditingOnTapOutside(bool ends) { m_endsEditingOnTapOutside = ends; }
    bool endsEditingOnTapOutside() const { return m_endsEditingOnTapOutside; }

    // Ends the editing of the field that has focus when it is the view or lies inside it.
    static void endEditing(QWidget *view);

    // Presses on this widget (and inside it) leave the editing as it is.
    static void markKeepsEditing(QWidget *widget);
    static bool isEditable(const QWidget *widget);

signals:
    // The keyboard's frame in the coordinates of the field's window.
    void keyboardWillShow(const QRect &endFrame);
    void keyboardWillHide(const QRect &endFrame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardObserver(QObject *parent);
    void focusChanged(QWidget *old, QWidget *now);
    static QRect frameFor(const QWidget *field);

    QPointer<QWidget> m_field;
    QRect m_frame;
    bool m_endsEditingOnTapOutside = true;
    PressTracker m_presses;
};

} // namespace ui

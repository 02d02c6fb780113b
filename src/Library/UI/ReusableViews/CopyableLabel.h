#pragma once

#include "Platform/Widgets/Label.h"

#include <QMenu>
#include <QPointer>

class QTimer;

// A label whose text the user can copy: holding it shows a menu with the single item Copy.
class CopyableLabel : public ui::Label
{
    Q_OBJECT

public:
    static constexpr int kLongPressMilliseconds = 500;

    enum class EditAction { cut, copy, paste, select, selectAll, delete_ };

    explicit CopyableLabel(QWidget* parent = nullptr);

    // Copy only.
    bool canPerformAction(EditAction action) const;

    // Shows the edit menu just above the label (below it at the screen's top) unless it is
    // already shown.
    void showMenu();
    // Puts the label's text on the clipboard and closes the menu.
    void copy();

    QMenu* menu() const { return menu_; }
    bool isMenuVisible() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint menuPosition(QSize menuSize) const;

    QTimer* longPress_ = nullptr;
    QPointer<QMenu> menu_;
};

#pragma once

#include "Platform/Widgets/PressTracker.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>

#include <functional>

class QListWidget;

namespace ui {

// A list of text entries that opens under an anchor view (at an offset from the anchor's
// bottom-left corner, as wide as the anchor), above the anchor's window content. Its entries
// may be replaced while it shows (as the user types); a click on an entry reports it and closes
// the list. It never takes the keyboard focus, so typing goes on in the anchor's field; with
// automatic dismissal it also closes on a press anywhere outside it and its anchor.
class DropDownList : public QFrame
{
    Q_OBJECT

public:
    // The anchor is not owned; the list goes when its anchor goes.
    explicit DropDownList(QWidget* anchor);
    ~DropDownList() override;

    void setEntries(const QStringList& entries);
    QStringList entries() const { return entries_; }

    // Where the list's top-left corner sits, from the anchor's top-left corner.
    void setBottomOffset(const QPoint& offset);
    void setDismissesAutomatically(bool dismisses) { dismissesAutomatically_ = dismisses; }
    void setRowHeight(int height);
    void setMaximumVisibleRows(int rows);
    void setTextFont(const QFont& font);
    void setTextColor(const QColor& color);
    void setBackgroundColor(const QColor& color);

    void setSelectionAction(std::function<void(int index, const QString& entry)> action)
    {
        selectionAction_ = std::move(action);
    }

    void showList();
    void hideList();
    bool isShown() const { return isVisible(); }

    // Reports the entry as a click on it would.
    void selectEntry(int index);
    QListWidget* listWidget() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> anchor_;
    QListWidget* list_ = nullptr;
    QStringList entries_;
    QPoint offset_;
    int rowHeight_ = 32;
    int maximumRows_ = 5;
    bool dismissesAutomatically_ = true;
    std::function<void(int, const QString&)> selectionAction_;
    PressTracker presses_;
};

} // namespace ui

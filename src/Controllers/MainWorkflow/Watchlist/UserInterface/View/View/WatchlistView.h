#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// The watchlist's root view: on "f9f9f9", one grouped table without separators or scroll
// indicator on white, clear of the tab bar (49 points plus the bottom safe-area inset, placed at
// the first layout pass). While the keyboard shows, the table's bottom inset makes room for it.
class WatchlistView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;

    explicit WatchlistView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // On the first layout: the table's constraints.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    void keyboardWillShow(const QRect& endFrame);
    void keyboardWillHide();

    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

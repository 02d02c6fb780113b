#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// The news list's root view, as large as the screen, on white: one grouped table without
// separators or scroll indicator, with an empty header 0.1 points high, ending 49 points plus the
// bottom safe-area inset above the view's bottom.
class NewsView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;

    explicit NewsView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // On the first layout only: the table's constraints.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

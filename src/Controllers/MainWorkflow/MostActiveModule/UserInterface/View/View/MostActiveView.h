#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// The most-traded warrants' root view: one plain table, with room for the tab bar at the bottom.
class MostActiveView : public QWidget
{
public:
    static constexpr int kTabBarHeight = 49;

    explicit MostActiveView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // On the first layout: the table's constraints.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

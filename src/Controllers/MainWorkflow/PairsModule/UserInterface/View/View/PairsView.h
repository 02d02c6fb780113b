#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// A page of pairs' root view: the table, with room left for the tab bar at the bottom.
class PairsView : public QWidget
{
public:
    static constexpr int kTabBarHeight = 49;

    explicit PairsView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // On the first layout: the table's constraints.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

#pragma once

#include "Platform/Widgets/TabBarController.h"

#include <QWidget>

namespace ui {
class TableView;
}

// The root view of a list page inside the tab bar: on white, one plain table without scroll
// indicator and with an empty header 0.1 points high, leaving 49 points plus the bottom safe-area
// inset free for the tab bar.
class PlainTableTabView : public QWidget
{
public:
    static constexpr int kTabBarHeight = ui::TabBarController::kTabBarHeight;

    explicit PlainTableTabView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // On the first layout: the table's constraints.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

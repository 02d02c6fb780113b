#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// The performance page's root view: one grouped table on #f9f9f9 without scroll indicator, kept
// clear of the tab bar.
class PerformanceView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;

    explicit PerformanceView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // Makes the table's constraints once, on the first call: pinned to the top, left and right
    // edges, its bottom 49 points plus the bottom safe-area inset above the view's bottom.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// The menu's content: a grouped table without separators, 12 points below the top, leaving 49
// points plus the bottom safe-area inset of the first layout pass free for the tab bar. The
// table is made on first use, its constraints and inset at the first layout pass.
class MoreView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kTabBarHeight = 49;
    static constexpr qreal kTopInset = 12;

    explicit MoreView(QWidget* parent = nullptr);

    ui::TableView* tableView();

private:
    void firstLayout();

    ui::TableView* tableView_ = nullptr;
};

#pragma once

#include <QColor>
#include <QWidget>

namespace ui {
class TableView;
}

// The content of a menu page inside the tab bar: on white, a grouped table without separators or
// scroll indicator, with an empty header 0.1 points high, 12 points below the top, leaving 49
// points plus the bottom safe-area inset of the first layout pass free for the tab bar. The table
// is made on first use, its constraints and inset at the first layout pass.
class GroupedMenuView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kTabBarHeight = 49;
    static constexpr qreal kTopInset = 12;

    explicit GroupedMenuView(QColor tableBackground, QWidget* parent = nullptr);

    ui::TableView* tableView();

private:
    void firstLayout();

    QColor tableBackground_;
    ui::TableView* tableView_ = nullptr;
};

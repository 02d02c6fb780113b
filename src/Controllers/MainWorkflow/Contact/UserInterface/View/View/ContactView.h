#pragma once

#include <QWidget>

namespace ui {
class TableView;
}

// The contact page's root view: white, with a grouped table (no scroll indicator, white, rows
// sized by their content) that ends above the tab bar.
class ContactView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;

    explicit ContactView(QWidget* parent = nullptr);

    ui::TableView* tableView();

    // Makes the table's constraints once, on the first call: its bottom 49 points plus the bottom
    // safe-area inset, as measured now, above the view's bottom.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::TableView* tableView_ = nullptr;
};

/*
 * Sets up the list's root view with its one table. The table gets a provisional frame when it is
 * made and is pinned to the view's edges on the first layout pass, when the safe-area inset is
 * passed in.
 */
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsView.h"

#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QMarginsF>
#include <QPalette>

NewsView::NewsView(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    // Makes the table now, after resize(), because its first frame is computed from this view's
    // size.
    tableView();
}

ui::TableView* NewsView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setBackgroundColor(Qt::white);
        auto* header = new QWidget();
        header->resize(width(), 0);
        tableView_->setTableHeaderView(header, 0.1);
        // With a tab bar of 49, a view 812 high gives a table of 763; the lower bound keeps a very
        // low view from giving a negative height.
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

// Pins the table once and ignores later calls, so constraints do not pile up. With a tab bar of 49
// and an inset of 34 the table ends 83 above the bottom.
void NewsView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    ui::Layout::pinEdges(tableView(), this, QMarginsF(0, 0, 0, kTabBarHeight + bottomSafeAreaInset));
}

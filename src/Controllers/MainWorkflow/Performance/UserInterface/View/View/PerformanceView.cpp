/*
 * Builds the page's table and places it in two stages: a provisional geometry at construction,
 * then constraints at the first layout pass, when the bottom safe-area inset is supplied. The
 * table exists as soon as the view does, so a controller can be attached to it before the page
 * loads.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

using ui::Layout;
using ui::LayoutAttribute;

PerformanceView::PerformanceView(QWidget* parent)
    : QWidget(parent)
{
    // Comes before the table is created, because the table's first geometry is computed from this
    // size.
    resize(ui::Screen::main().bounds().toSize());
    tableView();
}

ui::TableView* PerformanceView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
        // A view 800 high gives a table of 751; one lower than the tab bar gives 0 rather than a
        // negative height.
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void PerformanceView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(tableView(), LayoutAttribute::top, this, LayoutAttribute::top);
    Layout::equal(tableView(), LayoutAttribute::left, this, LayoutAttribute::left);
    Layout::equal(tableView(), LayoutAttribute::right, this, LayoutAttribute::right);
    // The offset is negative to move the edge upwards: an inset of 34 gives -83.
    Layout::equal(tableView(), LayoutAttribute::bottom, this, LayoutAttribute::bottom,
                  -(kTabBarHeight + bottomSafeAreaInset));
}

/*
 * Builds a white page holding one table, sized in two stages. The table first gets a fixed frame
 * computed from the screen, so rows can be measured early. The first call of
 * makeConstraintsIfNeeded() then ties it to the view's edges, when the safe-area inset is known.
 */
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactView.h"

#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QPalette>

using ui::Layout;
using ui::LayoutAttribute;

ContactView::ContactView(QWidget* parent)
    : QWidget(parent)
{
    // The size must be set before tableView() runs, because the table's first frame is computed
    // from it.
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    tableView();
}

ui::TableView* ContactView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->setEstimatedRowHeight(50);
        // Rows are measured for the table's width from the first reload on: the table starts at the
        // size its constraints will give it.
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void ContactView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    // The page calls this on every layout pass. Without the flag, each pass would add the same
    // four constraints again.
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(tableView(), LayoutAttribute::left, this, LayoutAttribute::left);
    Layout::equal(tableView(), LayoutAttribute::right, this, LayoutAttribute::right);
    Layout::equal(tableView(), LayoutAttribute::top, this, LayoutAttribute::top);
    // The offset is negative because it lifts the table's bottom above the view's: an inset of 34
    // gives -(49 + 34) = -83.
    Layout::equal(tableView(), LayoutAttribute::bottom, this, LayoutAttribute::bottom,
                  -(kTabBarHeight + bottomSafeAreaInset));
}

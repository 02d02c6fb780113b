/*
 * Builds a list page's white root view around one plain table. The constructor gives the table a
 * provisional frame from the screen size, and the first makeConstraintsIfNeeded() call pins it
 * with the safe-area inset added.
 */
#include "Library/UI/ReusableViews/View/PlainTableTabView.h"

#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QMarginsF>
#include <QPalette>

using ui::Layout;

PlainTableTabView::PlainTableTabView(QWidget* parent)
    : QWidget(parent)
{
    // Sets the size that tableView() reads for its first frame.
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    tableView();
}

ui::TableView* PlainTableTabView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::plain, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void PlainTableTabView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    // The margin is the last argument, the bottom; later calls return early, so the first inset
    // stays.
    Layout::pinEdges(tableView(), this, QMarginsF(0, 0, 0, kTabBarHeight + bottomSafeAreaInset));
}

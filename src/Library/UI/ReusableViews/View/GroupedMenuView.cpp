/*
 * Makes a menu page's root view, whose table gets its place late. The constructor only sets the
 * background and registers a hook; the first layout pass runs firstLayout(), which makes the table
 * if no caller has asked for it yet, then constrains it.
 */
#include "Library/UI/ReusableViews/View/GroupedMenuView.h"

#include "Library/UI/Extensions/SafeAreaInsets.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using ui::LayoutAttribute;

GroupedMenuView::GroupedMenuView(QColor tableBackground, QWidget* parent)
    : QWidget(parent)
    , tableBackground_(std::move(tableBackground))
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
    Layout::setFirstLayoutHook(this, [this] { firstLayout(); });
}

ui::TableView* GroupedMenuView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setBackgroundColor(tableBackground_);
        tableView_->setTableHeaderView(new QWidget, 0.1);
        // A child made after its parent is on screen stays hidden in Qt until it is shown.
        tableView_->show();
    }
    return tableView_;
}

void GroupedMenuView::firstLayout()
{
    ui::TableView* table = tableView();
    const qreal bottomInset = safeAreaInsets(*this).bottom();
    Layout::equal(table, LayoutAttribute::left, this, LayoutAttribute::left);
    Layout::equal(table, LayoutAttribute::right, this, LayoutAttribute::right);
    Layout::equal(table, LayoutAttribute::top, this, LayoutAttribute::top);
    // A safe-area inset of 34 gives -83, that is 49 + 34 points free below.
    Layout::equal(table, LayoutAttribute::bottom, this, LayoutAttribute::bottom, -kTabBarHeight - bottomInset);
    table->setContentInset(QMarginsF(0, kTopInset, 0, 0));
}

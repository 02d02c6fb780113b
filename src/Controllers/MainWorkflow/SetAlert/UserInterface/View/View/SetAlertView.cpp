#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertView.h"

#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QPalette>

using ui::Layout;
using ui::LayoutAttribute;

SetAlertView::SetAlertView(QWidget* parent)
    : QWidget(parent)
    , tap_(new ui::TapGestureRecognizer(this))
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    connect(tap_, &ui::TapGestureRecognizer::recognized, this, [this] { ui::KeyboardObserver::endEditing(this); });
    tableView();
}

ui::TableView* SetAlertView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(Qt::white);
        // Rows are measured for the table's width from the first reload on: the table starts at the
        // size its constraints will give it.
        tableView_->setGeometry(kSideInset, 0, std::max(0, width() - 2 * kSideInset),
                                std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void SetAlertView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(tableView(), LayoutAttribute::left, this, LayoutAttribute::left, kSideInset);
    Layout::equal(tableView(), LayoutAttribute::right, this, LayoutAttribute::right, -kSideInset);
    Layout::equal(tableView(), LayoutAttribute::top, this, LayoutAttribute::top);
    Layout::equal(tableView(), LayoutAttribute::bottom, this, LayoutAttribute::bottom,
                  -(kTabBarHeight + bottomSafeAreaInset));
    tableView()->setContentInset(QMarginsF(0, kTopContentInset, 0, 0));
}

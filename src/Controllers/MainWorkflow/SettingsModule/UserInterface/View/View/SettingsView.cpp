#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsView.h"

#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QPalette>

using ui::Layout;
using ui::LayoutAttribute;

namespace {
constexpr qreal kLastCardBottomMargin = 20;
} // namespace

SettingsView::SettingsView(QWidget* parent)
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

ui::TableView* SettingsView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(Qt::white);
        // Room below the last card, so that its rounded bottom shows above the tab bar.
        tableView_->setContentInset(QMarginsF(0, 0, 0, kLastCardBottomMargin));
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void SettingsView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(tableView(), LayoutAttribute::left, this, LayoutAttribute::left);
    Layout::equal(tableView(), LayoutAttribute::right, this, LayoutAttribute::right);
    Layout::equal(tableView(), LayoutAttribute::top, this, LayoutAttribute::top);
    Layout::equal(tableView(), LayoutAttribute::bottom, this, LayoutAttribute::bottom,
                  -(kTabBarHeight + bottomSafeAreaInset));
}

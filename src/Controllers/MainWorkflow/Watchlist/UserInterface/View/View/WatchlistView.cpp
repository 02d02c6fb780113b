/*
 * Keeps the watchlist's table clear of the tab bar and lets its last rows scroll above the
 * keyboard. The constructor makes the table with a provisional frame, the first call of
 * makeConstraintsIfNeeded pins it, and after that the keyboard signals change only the content
 * inset.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/SafeAreaInsets.h"
#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QMarginsF>
#include <QPalette>

using ui::Layout;

WatchlistView::WatchlistView(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colorFromHex(QStringLiteral("f9f9f9")));
    setPalette(colors);
    tableView();
    ui::KeyboardObserver* keyboard = ui::KeyboardObserver::instance();
    connect(keyboard, &ui::KeyboardObserver::keyboardWillShow, this, &WatchlistView::keyboardWillShow);
    // With this view as the context object, Qt drops the connection when the view is destroyed, so
    // the lambda can't run on a dead one.
    connect(keyboard, &ui::KeyboardObserver::keyboardWillHide, this, [this] { keyboardWillHide(); });
}

ui::TableView* WatchlistView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        // Holds until the edges are pinned; the lower bound of 0 covers a view shorter than the
        // tab bar.
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void WatchlistView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::pinEdges(tableView(), this, QMarginsF(0, 0, 0, kTabBarHeight + bottomSafeAreaInset));
}

void WatchlistView::keyboardWillShow(const QRect& endFrame)
{
    if (!endFrame.isValid()) {
        return;
    }
    // The table already ends above the tab bar and the safe area, so only the rest of the keyboard
    // counts: 300 high with a bottom inset of 34 gives 300 - 49 - 34 = 217.
    const double bottom = endFrame.height() - kTabBarHeight - safeAreaInsets(*this).bottom();
    tableView()->setContentInset(QMarginsF(0, 0, 0, bottom));
}

void WatchlistView::keyboardWillHide()
{
    tableView()->setContentInset(QMarginsF());
}

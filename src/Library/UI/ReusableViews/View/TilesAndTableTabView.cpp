/*
 * Stacks a tile collection and a plain table in the same area of a list page. Both are made in the
 * constructor with equal frames from the screen size. The first makeConstraintsIfNeeded() call
 * then pins the collection to the view and the table to the collection. Neither list is hidden
 * here, so the choice between them is left to the user of the view.
 */
#include "Library/UI/ReusableViews/View/TilesAndTableTabView.h"

#include "Library/UI/Extensions/ScreenType.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QMarginsF>
#include <QPalette>

using ui::Layout;

TilesAndTableTabView::TilesAndTableTabView(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    collectionView();
    tableView();
}

ui::CollectionView* TilesAndTableTabView::collectionView()
{
    if (!collectionView_) {
        // The narrower gap on the iPhone5 class is used both between lines and between tiles.
        const qreal spacing = screenType() == ScreenType::iPhone5 ? 4 : 5;
        ui::CollectionViewFlowLayout layout;
        layout.minimumLineSpacing = spacing;
        layout.minimumInteritemSpacing = spacing;
        // Left, top, right, bottom: 10 at the sides, 6 above and nothing below.
        layout.sectionInset = QMarginsF(10, 6, 10, 0);
        layout.sectionHeadersPinToVisibleBounds = true;
        collectionView_ = new ui::CollectionView(layout, this);
        collectionView_->setBackgroundColor(Qt::white);
        collectionView_->setShowsScrollIndicators(false);
        // Keeps the collection beneath the table whichever of the two is made first.
        collectionView_->lower(); // the first subview
        collectionView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return collectionView_;
}

ui::TableView* TilesAndTableTabView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::plain, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->setTableHeaderView(new QWidget(), 0.01);
        tableView_->setGeometry(0, 0, width(), std::max(0, height() - kTabBarHeight));
    }
    return tableView_;
}

void TilesAndTableTabView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::pinEdges(collectionView(), this, QMarginsF(0, 0, 0, kTabBarHeight + bottomSafeAreaInset));
    // Follows the collection's edges, so the room for the tab bar is worked out only once, in the
    // line above.
    Layout::pinEdges(tableView(), collectionView());
}

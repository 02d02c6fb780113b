#include "Library/UI/ReusableViews/View/TilesAndTableTabView.h"

#include "Library/UI/Extensions/ScreenType.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"

#include <QPalette>

using ui::Layout;
using A = ui::LayoutAttribute;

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
        const qreal spacing = screenType() == ScreenType::iPhone5 ? 4 : 5;
        ui::CollectionViewFlowLayout layout;
        layout.minimumLineSpacing = spacing;
        layout.minimumInteritemSpacing = spacing;
        layout.sectionInset = QMarginsF(10, 6, 10, 0);
        layout.sectionHeadersPinToVisibleBounds = true;
        collectionView_ = new ui::CollectionView(layout, this);
        collectionView_->setBackgroundColor(Qt::white);
        collectionView_->setShowsScrollIndicators(false);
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
    Layout::equal(collectionView(), A::left, this, A::left);
    Layout::equal(collectionView(), A::right, this, A::right);
    Layout::equal(collectionView(), A::top, this, A::top);
    Layout::equal(collectionView(), A::bottom, this, A::bottom, -(kTabBarHeight + bottomSafeAreaInset));
    Layout::equal(tableView(), A::top, this, A::top);
    Layout::equal(tableView(), A::left, collectionView(), A::left);
    Layout::equal(tableView(), A::right, collectionView(), A::right);
    Layout::equal(tableView(), A::bottom, collectionView(), A::bottom);
}

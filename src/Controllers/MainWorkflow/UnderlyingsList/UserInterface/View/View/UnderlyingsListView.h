#pragma once

#include <QWidget>

namespace ui {
class CollectionView;
class TableView;
} // namespace ui

// The share list's root view: the tiles' collection and, over it, the candlestick table; the
// view controller shows one of them. Room for the tab bar is left at the bottom.
class UnderlyingsListView : public QWidget
{
public:
    static constexpr int kTabBarHeight = 49;

    explicit UnderlyingsListView(QWidget* parent = nullptr);

    ui::CollectionView* collectionView();
    ui::TableView* tableView();

    // On the first layout: the constraints of both lists.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::CollectionView* collectionView_ = nullptr;
    ui::TableView* tableView_ = nullptr;
};

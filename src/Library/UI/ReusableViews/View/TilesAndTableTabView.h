#pragma once

#include "Platform/Widgets/TabBarController.h"

#include <QWidget>

namespace ui {
class CollectionView;
class TableView;
} // namespace ui

// The root view of a list page that shows its items either as tiles or as a table: on white, the
// tiles' collection (four square tiles a row, pinned section header) and over it a plain table
// without separators or scroll indicator; the page's view controller shows one of them. Both
// leave 49 points plus the bottom safe-area inset free for the tab bar.
class TilesAndTableTabView : public QWidget
{
public:
    static constexpr int kTabBarHeight = ui::TabBarController::kTabBarHeight;

    explicit TilesAndTableTabView(QWidget* parent = nullptr);

    ui::CollectionView* collectionView();
    ui::TableView* tableView();

    // On the first layout: the constraints of both lists.
    void makeConstraintsIfNeeded(int bottomSafeAreaInset);

private:
    bool firstLayout_ = true;
    ui::CollectionView* collectionView_ = nullptr;
    ui::TableView* tableView_ = nullptr;
};

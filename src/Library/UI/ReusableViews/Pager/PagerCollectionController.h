#pragma once

#include "Library/UI/ReusableViews/Pager/PagerItemModel.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"

#include <QPointer>
#include <QSizeF>

#include <functional>
#include <vector>

namespace ui {
class CollectionView;
}

// Feeds a pager's page collection: one section, one cell per page holding the page's view, every
// page the size itemSizeBlock answers (0 by 0 without it). When a swipe has come to rest it
// tells willDisplayItemAtIndex the page under the content offset.
class PagerCollectionController : public ui::CollectionViewDataSource, public ui::CollectionViewDelegate
{
public:
    PagerCollectionController() = default;
    ~PagerCollectionController() override;
    PagerCollectionController(const PagerCollectionController&) = delete;
    PagerCollectionController& operator=(const PagerCollectionController&) = delete;

    // Stores the collection, becomes its data source and delegate, registers the page cell.
    void configure(ui::CollectionView* collectionView);

    ui::CollectionView* collectionView() const { return collectionView_; }

    std::vector<PagerItemModel> items;
    QString reuseIdentifier = QStringLiteral("PagerCollectionCell");
    std::function<QSizeF()> itemSizeBlock;
    std::function<void(int)> willDisplayItemAtIndex;

    int numberOfItems(ui::CollectionView& view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    void didEndDecelerating(ui::CollectionView& view) override;

private:
    QPointer<ui::CollectionView> collectionView_;
};

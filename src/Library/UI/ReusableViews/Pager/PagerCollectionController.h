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

    const std::vector<PagerItemModel>& items() const { return items_; }
    void setItems(std::vector<PagerItemModel> items) { items_ = std::move(items); }
    const QString& reuseIdentifier() const { return reuseIdentifier_; }
    // The size of every page.
    void setItemSizeBlock(std::function<QSizeF()> block) { itemSizeBlock_ = std::move(block); }
    // Told the page a swipe has come to rest on.
    void setWillDisplayItemAtIndex(std::function<void(int)> block) { willDisplayItemAtIndex_ = std::move(block); }

    int numberOfItems(ui::CollectionView& view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    std::optional<QSizeF> sizeForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    void didEndDecelerating(ui::CollectionView& view) override;

private:
    QPointer<ui::CollectionView> collectionView_;
    std::vector<PagerItemModel> items_;
    QString reuseIdentifier_ = QStringLiteral("PagerCollectionCell");
    std::function<QSizeF()> itemSizeBlock_;
    std::function<void(int)> willDisplayItemAtIndex_;
};

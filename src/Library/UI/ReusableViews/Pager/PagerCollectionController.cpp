/*
 * Connects the page models to the collection view and reports where a swipe ends. configure
 * registers the cell factory and makes this object the data source and delegate; the collection
 * then asks for counts, cells and sizes. The size block serves both to size the pages and to work
 * out the resting page from the scroll offset.
 */
#include "Library/UI/ReusableViews/Pager/PagerCollectionController.h"

#include "Library/UI/ReusableViews/Pager/PagerCollectionCell.h"
#include "Platform/Widgets/CollectionView.h"

#include <cmath>
#include <limits>

PagerCollectionController::~PagerCollectionController()
{
    if (collectionView_) {
        // Cleared only where the collection still points here, so that a data source or delegate
        // set by someone else stays. collectionView_ is a QPointer and is null if the collection
        // went first.
        if (collectionView_->dataSource() == this) {
            collectionView_->setDataSource(nullptr);
        }
        if (collectionView_->delegate() == this) {
            collectionView_->setDelegate(nullptr);
        }
    }
}

void PagerCollectionController::configure(ui::CollectionView* collectionView)
{
    collectionView_ = collectionView;
    if (!collectionView) {
        return;
    }
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    collectionView->registerCell(reuseIdentifier_, [] { return new PagerCollectionCell; });
}

int PagerCollectionController::numberOfItems(ui::CollectionView&, int)
{
    return int(items_.size());
}

ui::CollectionViewCell* PagerCollectionController::cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath)
{
    ui::CollectionViewCell* dequeued = view.dequeueReusableCell(reuseIdentifier_);
    auto* cell = qobject_cast<PagerCollectionCell*>(dequeued);
    if (!cell) {
        // Another class under the identifier: an empty plain cell (the collection deletes a
        // cell that no factory of its own made once it leaves the screen).
        if (dequeued) {
            dequeued->deleteLater();
        }
        return new ui::CollectionViewCell;
    }
    // A row outside the items leaves the cell empty. addPageView likewise ignores a page view that
    // has since been deleted.
    if (indexPath.row >= 0 && indexPath.row < int(items_.size())) {
        cell->addPageView(items_[std::size_t(indexPath.row)].containerView);
    }
    return cell;
}

std::optional<QSizeF> PagerCollectionController::sizeForItem(ui::CollectionView&, const ui::IndexPath&)
{
    return itemSizeBlock_ ? itemSizeBlock_() : QSizeF(0, 0);
}

void PagerCollectionController::didEndDecelerating(ui::CollectionView& view)
{
    if (!itemSizeBlock_ || !willDisplayItemAtIndex_) {
        return;
    }
    const double width = itemSizeBlock_().width();
    // Without a usable page size there is nothing to divide by.
    if (width == 0) {
        return;
    }
    // With pages 320 wide, an offset of 640 gives page 2, while 639 still gives page 1 because the
    // fraction is cut off.
    const double quotient = std::trunc(view.contentOffset().x() / width);
    // Converting a double that is not finite or does not fit into an int is undefined, so such a
    // value is dropped first.
    if (!std::isfinite(quotient) || std::abs(quotient) > double(std::numeric_limits<int>::max())) {
        return;
    }
    willDisplayItemAtIndex_(int(quotient));
}

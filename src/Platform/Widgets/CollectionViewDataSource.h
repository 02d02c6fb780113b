#pragma once

#include "Platform/Widgets/IndexPath.h"

namespace ui {

class CollectionView;
class CollectionViewCell;
class CollectionReusableView;

// Where a CollectionView takes its items from (index paths use `row` as the item index).
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView& view, int section) = 0;
    virtual CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) = 0;
    // The header of a section whose header size is not empty; null shows none.
    virtual CollectionReusableView* viewForHeader(CollectionView&, int) { return nullptr; }
};

} // namespace ui

#pragma once

#include "Platform/Widgets/IndexPath.h"

#include <QSizeF>

#include <optional>

namespace ui {

class CollectionView;
class CollectionViewCell;

// Item sizes and events of a CollectionView; every operation has a default.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;
    // No answer: the layout's item size.
    virtual std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) { return std::nullopt; }
    // No answer: the layout's header reference size.
    virtual std::optional<QSizeF> referenceSizeForHeader(CollectionView&, int) { return std::nullopt; }
    virtual void didSelectItem(CollectionView&, const IndexPath&) { }
    virtual void willDisplayCell(CollectionView&, CollectionViewCell&, const IndexPath&) { }
    virtual void didScroll(CollectionView&) { }
    // A drag (or wheel turn) has ended and the content has come to rest (paging included).
    virtual void didEndDecelerating(CollectionView&) { }
    // An animated scroll asked for by code has finished.
    virtual void didEndScrollingAnimation(CollectionView&) { }
};

} // namespace ui

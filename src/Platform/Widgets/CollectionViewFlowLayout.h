#pragma once

#include <QMarginsF>
#include <QSizeF>

namespace ui {

// The settings of a flow layout: items fill a line across the scroll direction and wrap to the
// next line; a horizontal layout fills columns top to bottom and scrolls sideways.
struct CollectionViewFlowLayout {
    enum class ScrollDirection { vertical, horizontal };

    ScrollDirection scrollDirection = ScrollDirection::vertical;
    QSizeF itemSize = QSizeF(50, 50);
    // Above 0: that many items fill each line. They share its length (less the spacing between
    // them) in whole points, ending on the line's end whatever its length, and the item size (or
    // the delegate's) gives only their thickness along the scroll direction.
    int itemsPerLine = 0;
    qreal minimumLineSpacing = 10;      // between lines (rows, or columns when horizontal)
    qreal minimumInteritemSpacing = 10; // between items of one line
    QMarginsF sectionInset;
    // Each section starts with its header (when the data source gives one), this high in a
    // vertical layout (as wide as the view) or this wide in a horizontal one, above the inset.
    QSizeF headerReferenceSize;
    // A header stays at the visible top (left) edge while its section scrolls past it.
    bool sectionHeadersPinToVisibleBounds = false;
};

} // namespace ui

#include "CollectionCellMetrics.h"

#include "Library/UI/Extensions/ScreenType.h"

QMarginsF collectionCellMetrics()
{
    if (screenType() == ScreenType::iPhone5) {
        return QMarginsF(6, 0, 6, 2);
    }
    return QMarginsF(1, 2, 6, 3);
}

/*
 * Picks the column edges by screen class: 48 points apart on iPhone5, otherwise 60.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistColumnOffsets.h"

#include "Library/UI/Extensions/ScreenType.h"

std::array<double, 5> watchlistColumnOffsets()
{
    if (screenType() == ScreenType::iPhone5) {
        return { -16, -64, -112, -160, -208 };
    }
    return { -16, -76, -136, -196, -256 };
}

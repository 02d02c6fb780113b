/*
 * Picks one of two fixed offset sets by screen class; negative values lie left of the reference
 * edge.
 */
#include "Library/UI/ReusableViews/View/ListColumnOffsets.h"

#include "Library/UI/Extensions/ScreenType.h"

std::array<double, 5> listColumnOffsets()
{
    if (screenType() == ScreenType::iPhone5) {
        return { -16, -55, -94, -123.25, -195.4 };
    }
    return { -16, -64, -112, -148, -236.8 };
}

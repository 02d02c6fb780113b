#pragma once

#include "Library/Constants/ProductEnumerations.h"

// One warrant category of the filter's category row and whether it is chosen. One instance per
// category: the view model and the row's switch change it in place.
class CategoryModel
{
public:
    CategoryModel(K::CategoryType categoryType, bool selected)
        : type(categoryType)
        , isSelected(selected)
    {
    }

    K::CategoryType type;
    bool isSelected;
};

#pragma once

#include "Library/Constants/Pairs.h"

// A currency tab of a page of pairs' header.
struct PairsTabCellViewModel {
    K::Pairs::Currency currency = K::Pairs::Currency::chf;
    bool selected = false;
};

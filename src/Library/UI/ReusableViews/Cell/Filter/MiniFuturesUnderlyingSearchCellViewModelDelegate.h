#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModelDelegate.h"

// The mini-futures filter's search row tells its data source what the filters' shared search row
// tells: the underlying committed, or none.
using MiniFuturesUnderlyingSearchCellViewModelDelegate = UnderlyingSearchCellViewModelDelegate;

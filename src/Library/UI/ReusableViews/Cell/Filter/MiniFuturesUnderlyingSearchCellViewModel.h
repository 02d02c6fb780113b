#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModel.h"

// The mini-futures filter's underlying search row: the filters' shared search row under its own
// type, so that the filter's table binds it to its own cell class.
class MiniFuturesUnderlyingSearchCellViewModel : public UnderlyingSearchCellViewModel
{
public:
    using UnderlyingSearchCellViewModel::UnderlyingSearchCellViewModel;
};

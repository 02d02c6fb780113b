#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCell.h"

// The mini-futures filter's underlying search row: the filters' shared search row, titled
// "Equity", bound to a MiniFuturesUnderlyingSearchCellViewModel.
class MiniFuturesUnderlyingSearchCell : public UnderlyingSearchCell
{
    Q_OBJECT

public:
    using UnderlyingSearchCell::UnderlyingSearchCell;
};

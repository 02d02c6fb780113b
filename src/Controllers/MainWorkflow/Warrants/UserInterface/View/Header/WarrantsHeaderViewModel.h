#pragma once

#include "WarrantsHeaderViewModelDelegate.h"

#include "Library/UI/ReusableViews/Headers/ListHeaderViewModel.h"
#include "Platform/Core/AttributedString.h"

#include <optional>

// What the warrants list header shows: the filter bar (hidden on the top-warrants list) with the
// text of the filter in force, and the column titles (hidden while the list has no rows; the data
// source changes `isColumnsHidden` in place when rows arrive).
struct WarrantsHeaderItem {
    bool isFilterHidden = false;
    bool isColumnsHidden = true;
    std::optional<ui::AttributedString> filtersAttributedString;
};

// The header's view model; its delegate (weak) is the data source.
class WarrantsHeaderViewModel : public ListHeaderViewModel<WarrantsHeaderItem, WarrantsHeaderViewModelDelegate>
{
public:
    using ListHeaderViewModel::ListHeaderViewModel;
};

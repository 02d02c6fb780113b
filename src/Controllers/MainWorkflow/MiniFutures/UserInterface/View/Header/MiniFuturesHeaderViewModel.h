#pragma once

#include "MiniFuturesHeaderViewModelDelegate.h"

#include "Library/UI/ReusableViews/Headers/ListHeaderViewModel.h"
#include "Platform/Core/AttributedString.h"

#include <optional>

// What the mini-futures list header shows: the filter bar, always, with the text of the filter in
// force, and the column titles (hidden while the list has no rows; the data source changes
// `isColumnsHidden` in place when rows arrive).
struct MiniFuturesHeaderItem {
    bool isColumnsHidden = true;
    std::optional<ui::AttributedString> filtersAttributedString;
};

// The header's view model; its delegate (weak) is the data source.
class MiniFuturesHeaderViewModel : public ListHeaderViewModel<MiniFuturesHeaderItem, MiniFuturesHeaderViewModelDelegate>
{
public:
    using ListHeaderViewModel::ListHeaderViewModel;
};

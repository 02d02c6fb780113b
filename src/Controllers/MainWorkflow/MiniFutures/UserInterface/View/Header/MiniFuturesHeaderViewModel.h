#pragma once

#include "MiniFuturesHeaderViewModelDelegate.h"

#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>
#include <optional>

// What the mini-futures list header shows: the filter bar, always, with the text of the filter in
// force, and the column titles (hidden while the list has no rows; the data source changes
// `isColumnsHidden` in place when rows arrive).
struct MiniFuturesHeaderItem {
    bool isColumnsHidden = true;
    std::optional<ui::AttributedString> filtersAttributedString;
};

class MiniFuturesHeaderViewModel : public ui::BaseViewModel<MiniFuturesHeaderItem>
{
public:
    using BaseViewModel::BaseViewModel;

    // Held weakly; set by the data source.
    std::weak_ptr<MiniFuturesHeaderViewModelDelegate> delegate;

    // The filter button or the filter text was tapped.
    void filtersSelected() const
    {
        if (const auto target = delegate.lock()) {
            target->filtersSelected();
        }
    }
    // The reset button was tapped.
    void resetFilters() const
    {
        if (const auto target = delegate.lock()) {
            target->filtersReset();
        }
    }
};

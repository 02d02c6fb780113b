#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>

// The view model of a warrant or mini-future list header: what it shows (Item) and the delegate
// its buttons ask (the list's data source, held weakly), which answers filtersSelected() and
// filtersReset().
template<typename Item, typename Delegate>
class ListHeaderViewModel : public ui::BaseViewModel<Item>
{
public:
    using ui::BaseViewModel<Item>::BaseViewModel;

    std::weak_ptr<Delegate> delegate;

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

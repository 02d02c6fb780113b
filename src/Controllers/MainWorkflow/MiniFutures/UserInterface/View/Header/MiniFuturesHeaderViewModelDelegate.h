#pragma once

// What the mini-futures list header's buttons ask for (the data source, which tells the
// presenter).
class MiniFuturesHeaderViewModelDelegate
{
public:
    virtual ~MiniFuturesHeaderViewModelDelegate() = default;

    virtual void filtersSelected() = 0;
    virtual void filtersReset() = 0;
};

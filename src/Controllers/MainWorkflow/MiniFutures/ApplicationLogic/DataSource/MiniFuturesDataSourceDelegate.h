#pragma once

// What the mini-futures list's rows and header tell the presenter.
class MiniFuturesDataSourceDelegate
{
public:
    virtual ~MiniFuturesDataSourceDelegate() = default;

    // The rows or the header changed: the table shows them again.
    virtual void reloadData() = 0;
    // The header's filter button or filter text was tapped.
    virtual void filtersSelected() = 0;
    // The header's reset button was tapped.
    virtual void filtersReset() = 0;
};

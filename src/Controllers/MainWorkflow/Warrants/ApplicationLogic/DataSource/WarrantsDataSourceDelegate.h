#pragma once

// What the warrants list's rows and header tell the presenter.
class WarrantsDataSourceDelegate
{
public:
    virtual ~WarrantsDataSourceDelegate() = default;

    // The rows or the header changed: the table shows them again.
    virtual void reloadData() = 0;
    // The header's filter button or filter text was tapped.
    virtual void filtersSelected() = 0;
    // The header's reset button was tapped.
    virtual void filtersReset() = 0;
};

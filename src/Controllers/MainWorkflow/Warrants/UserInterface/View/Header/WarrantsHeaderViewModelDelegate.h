#pragma once

// What the warrants list header's buttons ask for (the data source, which tells the presenter).
class WarrantsHeaderViewModelDelegate
{
public:
    virtual ~WarrantsHeaderViewModelDelegate() = default;

    virtual void filtersSelected() = 0;
    virtual void filtersReset() = 0;
};

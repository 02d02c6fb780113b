#pragma once

// What the all-warrants row tells the filter's data source.
class WarrantsFilterButtonCellViewModelDelegate
{
public:
    virtual ~WarrantsFilterButtonCellViewModelDelegate() = default;

    virtual void allWarrantsTapped() = 0;
};

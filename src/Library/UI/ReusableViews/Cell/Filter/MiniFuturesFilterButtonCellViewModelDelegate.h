#pragma once

// What the mini-futures filter's "All mini futures" row tells the filter's data source.
class MiniFuturesFilterButtonCellViewModelDelegate
{
public:
    virtual ~MiniFuturesFilterButtonCellViewModelDelegate() = default;

    virtual void allMiniFuturesTapped() = 0;
};

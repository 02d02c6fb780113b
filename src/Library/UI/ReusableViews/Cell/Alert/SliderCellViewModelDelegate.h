#pragma once

class SliderCellViewModel;

// The alert editor's data source: reloads the row of a view model that changed.
class SliderCellViewModelDelegate
{
public:
    virtual ~SliderCellViewModelDelegate() = default;
    virtual void sliderCellViewModelDidChange(SliderCellViewModel& viewModel) = 0;
};

#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderRowCell.h"

#include <memory>

// A slider row of the warrants filter (strike price, maturity, minimum traded volume): the
// criterion's title and its slider; every move of the slider becomes the view model's value.
class FilterSliderCell : public FilterSliderRowCell
{
    Q_OBJECT

public:
    explicit FilterSliderCell(QWidget* parent = nullptr);

    // Binds the view model (held weakly) and sets the slider up from it.
    void update(const std::shared_ptr<FilterSliderCellViewModel>& viewModel);

    std::shared_ptr<FilterSliderCellViewModel> viewModel() const { return viewModel_.lock(); }

    void sliderViewValuesChanged(double min, double max) override;

private:
    std::weak_ptr<FilterSliderCellViewModel> viewModel_;
};

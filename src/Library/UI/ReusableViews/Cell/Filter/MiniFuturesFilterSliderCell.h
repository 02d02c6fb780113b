#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderRowCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCellViewModel.h"

#include <memory>

// A slider row of the mini-futures filter (financing level, maturity, minimum traded volume):
// the criterion's title and its slider; every move of the slider becomes the view model's value.
class MiniFuturesFilterSliderCell : public FilterSliderRowCell
{
    Q_OBJECT

public:
    explicit MiniFuturesFilterSliderCell(QWidget* parent = nullptr);

    // Binds the view model (held weakly) and sets the slider up from it.
    void update(const std::shared_ptr<MiniFuturesFilterSliderCellViewModel>& viewModel);

    std::shared_ptr<MiniFuturesFilterSliderCellViewModel> viewModel() const { return viewModel_.lock(); }

    void sliderViewValuesChanged(double min, double max) override;

private:
    std::weak_ptr<MiniFuturesFilterSliderCellViewModel> viewModel_;
};

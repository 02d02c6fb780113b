/*
 * Sets the shared slider row up from the bound view model and stores every reported range back in
 * it as its value.
 */
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCell.h"

MiniFuturesFilterSliderCell::MiniFuturesFilterSliderCell(QWidget* parent)
    : FilterSliderRowCell(parent)
{
}

void MiniFuturesFilterSliderCell::update(const std::shared_ptr<MiniFuturesFilterSliderCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    // A null view model unbinds the row but leaves the title and slider as they were; later moves
    // are dropped.
    if (!viewModel) {
        return;
    }
    configureSlider(viewModel->item.title(),
                    { viewModel->edgesFormatter(), viewModel->sliderFormatter(), viewModel->edgeValues(),
                      viewModel->value, viewModel->currentCriteriaValue });
}

void MiniFuturesFilterSliderCell::sliderViewValuesChanged(double min, double max)
{
    if (const auto viewModel = viewModel_.lock()) {
        viewModel->value = { min, max };
    }
}

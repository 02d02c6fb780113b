/*
 * Carries values both ways: update fills the slider from the view model, and
 * sliderViewValuesChanged writes the thumbs' values back.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCell.h"

FilterSliderCell::FilterSliderCell(QWidget* parent)
    : FilterSliderRowCell(parent)
{
}

void FilterSliderCell::update(const std::shared_ptr<FilterSliderCellViewModel>& viewModel)
{
    // Stored before the null check, so binding null detaches the old view model and later moves
    // are dropped, while the slider keeps its last look.
    viewModel_ = viewModel;
    if (!viewModel) {
        return;
    }
    configureSlider(viewModel->item.title(),
                    { viewModel->sliderEdgesFormatter(), viewModel->sliderFormatter(), viewModel->edgeValues(),
                      viewModel->value, viewModel->currentCriteriaValue });
}

void FilterSliderCell::sliderViewValuesChanged(double min, double max)
{
    if (const auto viewModel = viewModel_.lock()) {
        viewModel->value = { min, max };
    }
}

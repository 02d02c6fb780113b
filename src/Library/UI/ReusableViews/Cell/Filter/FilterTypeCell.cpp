/*
 * Pairs the left button with call and the right with put; update and choiceChanged must keep the
 * same pairing, or a saved choice would come back on the other side.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCell.h"

#include <L10n.h>

FilterTypeCell::FilterTypeCell(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : FilterDirectionCell(parent, L10n::filterCallButtonTitle(), L10n::filterPutButtonTitle(), clock)
{
}

void FilterTypeCell::update(const std::shared_ptr<FilterTypeCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    if (viewModel) {
        showChosen(sideOf(viewModel->item, K::StrikeType::call));
    }
}

void FilterTypeCell::choiceChanged(std::optional<Side> side)
{
    // Once the view model is gone, a tap still changes the buttons but is stored nowhere.
    if (const auto viewModel = viewModel_.lock()) {
        viewModel->item = itemOf(side, K::StrikeType::call, K::StrikeType::put);
    }
}

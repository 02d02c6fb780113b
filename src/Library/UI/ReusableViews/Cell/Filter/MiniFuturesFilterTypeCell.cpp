/*
 * Translates between the row's two sides and the view model's strike type, with short at the left
 * and long at the right.
 */
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterTypeCell.h"

#include <L10n.h>

using StrikeType = MiniFutureDomainModel::StrikeType;

MiniFuturesFilterTypeCell::MiniFuturesFilterTypeCell(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : FilterDirectionCell(parent, L10n::miniFuturesFilterShortButtonTitle(), L10n::miniFuturesFilterLongButtonTitle(),
                          clock)
{
}

void MiniFuturesFilterTypeCell::update(const std::shared_ptr<MiniFuturesFilterTypeCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    // Null only unbinds: the buttons keep their look, and choiceChanged then finds no view model
    // to write to.
    if (viewModel) {
        showChosen(sideOf(viewModel->item, StrikeType::short_));
    }
}

void MiniFuturesFilterTypeCell::choiceChanged(std::optional<Side> side)
{
    if (const auto viewModel = viewModel_.lock()) {
        viewModel->item = itemOf(side, StrikeType::short_, StrikeType::long_);
    }
}

/*
 * Copies the bound view model's title onto the button and sends each accepted tap through two weak
 * links, view model then delegate; if either is gone, the tap is dropped.
 */
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCell.h"

MiniFuturesFilterButtonCell::MiniFuturesFilterButtonCell(QWidget* parent)
    : FilterButtonRowCell(parent)
{
}

void MiniFuturesFilterButtonCell::update(const std::shared_ptr<MiniFuturesFilterButtonCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    if (viewModel) {
        setButtonTitle(viewModel->item);
    }
}

void MiniFuturesFilterButtonCell::buttonTapped()
{
    const auto viewModel = viewModel_.lock();
    if (const auto delegate = viewModel ? viewModel->delegate.lock() : nullptr) {
        delegate->allMiniFuturesTapped();
    }
}

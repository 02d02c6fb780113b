/*
 * Shows the bound view model's title on the button and passes taps on to its delegate. Binding
 * null keeps the old title, but taps then go nowhere.
 */
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCell.h"

WarrantsFilterButtonCell::WarrantsFilterButtonCell(QWidget* parent)
    : FilterButtonRowCell(parent)
{
}

void WarrantsFilterButtonCell::update(const std::shared_ptr<WarrantsFilterButtonCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    if (viewModel) {
        setButtonTitle(viewModel->item);
    }
}

void WarrantsFilterButtonCell::buttonTapped()
{
    const auto viewModel = viewModel_.lock();
    if (const auto delegate = viewModel ? viewModel->delegate.lock() : nullptr) {
        delegate->allWarrantsTapped();
    }
}

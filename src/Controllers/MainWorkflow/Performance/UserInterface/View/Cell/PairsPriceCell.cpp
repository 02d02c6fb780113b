/*
 * Fills a pair's price row, taking the already formatted price from the view model.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCell.h"

void PairsPriceCell::update(const std::shared_ptr<PairsPriceCellViewModel>& viewModel)
{
    showPrice(viewModel->lastTradedText(), viewModel->priceChangeText(), viewModel->item.priceDateTime);
}

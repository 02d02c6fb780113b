/*
 * Fills an index's price row in a single call to the shared layout, fixing the price at two
 * decimals.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCell.h"

#include "Library/Extensions/NumberFormatting.h"

void IndexPriceCell::update(const std::shared_ptr<IndexPriceCellViewModel>& viewModel)
{
    showPrice(formatDecimal(viewModel->item.lastTraded, 2), viewModel->priceChangeText(),
              viewModel->item.priceDateTime);
}

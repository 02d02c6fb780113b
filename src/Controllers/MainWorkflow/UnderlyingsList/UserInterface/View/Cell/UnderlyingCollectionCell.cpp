/*
 * Hands a share's title, change, last price and currency to fill(), together with the view model's
 * background colour.
 */
#include "UnderlyingCollectionCell.h"

UnderlyingCollectionCell::UnderlyingCollectionCell(QWidget* parent)
    : PriceTileCell(parent)
{
}

void UnderlyingCollectionCell::update(const std::shared_ptr<UnderlyingCollectionCellViewModel>& viewModel)
{
    const UnderlyingDomainModel& share = viewModel->item.model;
    fill(share.title, share.priceChangePct, share.lastTraded, share.priceCurrency, viewModel->backgroundColor());
}

#include "FundCollectionCell.h"

FundCollectionCell::FundCollectionCell(QWidget* parent)
    : PriceTileCell(parent)
{
}

void FundCollectionCell::update(const std::shared_ptr<FundCollectionCellViewModel>& viewModel)
{
    const FundDomainModel& fund = viewModel->item.model;
    fill(fund.title, fund.priceChangePct, fund.lastTraded, fund.priceCurrency, viewModel->backgroundColor());
}

#pragma once

#include "FundCollectionCellViewModel.h"
#include "PriceTileCell.h"

#include <memory>

// The tile of one fund.
class FundCollectionCell : public PriceTileCell
{
public:
    explicit FundCollectionCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<FundCollectionCellViewModel>& viewModel);
};

/*
 * Adapts the price tile to shares: update() reads the view model at once, so it must not be null.
 */
#pragma once

#include "UnderlyingCollectionCellViewModel.h"

#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/PriceTileCell.h"

#include <memory>

// The tile of one share.
class UnderlyingCollectionCell : public PriceTileCell
{
public:
    explicit UnderlyingCollectionCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<UnderlyingCollectionCellViewModel>& viewModel);
};

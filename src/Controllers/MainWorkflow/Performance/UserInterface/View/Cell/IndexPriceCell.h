#pragma once

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/DetailPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCellViewModel.h"

#include <memory>

// The price row of an index's performance page: the last price with two decimals, the change and
// the price time. Each bind sets every text.
class IndexPriceCell : public DetailPriceCell
{
public:
    using DetailPriceCell::DetailPriceCell;

    void update(const std::shared_ptr<IndexPriceCellViewModel>& viewModel);
};

#pragma once

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/DetailPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCellViewModel.h"

#include <memory>

// The price row of a currency pair's, precious metal's or cryptocurrency's performance page: the
// last price with the pair's precision, the change and the price time. Each bind sets every text.
class PairsPriceCell : public DetailPriceCell
{
public:
    using DetailPriceCell::DetailPriceCell;

    void update(const std::shared_ptr<PairsPriceCellViewModel>& viewModel);
};

#pragma once

#include "MiniFuturesCellViewModel.h"

#include "Library/UI/ReusableViews/Cell/ListRow/ListRowCell.h"

#include <memory>

// A row of the mini-futures list (ListRowCell, no star): the name, then ask, bid, long or short,
// expiry and financing level. Every binding sets all six texts, so a reused row keeps nothing of
// its earlier mini-future.
class MiniFuturesCell : public ListRowCell
{
public:
    explicit MiniFuturesCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<MiniFuturesCellViewModel>& viewModel);
};

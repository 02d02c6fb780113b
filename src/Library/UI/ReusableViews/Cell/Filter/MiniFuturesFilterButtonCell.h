#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterButtonRowCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCellViewModel.h"

#include <memory>

// The mini-futures filter's "All mini futures" row. An accepted tap reaches the delegate of the
// view model bound now; nothing happens without one.
class MiniFuturesFilterButtonCell : public FilterButtonRowCell
{
    Q_OBJECT

public:
    explicit MiniFuturesFilterButtonCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<MiniFuturesFilterButtonCellViewModel>& viewModel);

protected:
    void buttonTapped() override;

private:
    std::weak_ptr<MiniFuturesFilterButtonCellViewModel> viewModel_;
};

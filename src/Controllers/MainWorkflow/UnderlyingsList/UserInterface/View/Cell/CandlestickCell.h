#pragma once

#include "CandlestickCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class CandlestickContainerView;

// A candlestick row of a share or fund list: the row's content fills the whole cell. The list
// sets the height.
class CandlestickCell : public ui::TableViewCell
{
public:
    explicit CandlestickCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<CandlestickCellViewModel>& viewModel);

    CandlestickContainerView* containerView();

private:
    CandlestickContainerView* containerView_ = nullptr;
};

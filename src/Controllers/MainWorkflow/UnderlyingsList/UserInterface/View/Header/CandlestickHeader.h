#pragma once

#include "CandlestickHeaderViewModel.h"

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class CandlestickContainerView;
class CandlestickValuesView;
class ProgressButton;

// The header of a candlestick table: the index's candlestick row (42 points) over the axis labels
// (44 points), both at the bottom of a button that covers the whole header and runs the view
// model's action. A header bound without an index row keeps the row it showed.
class CandlestickHeader : public ui::TableViewHeaderFooterView
{
public:
    explicit CandlestickHeader(QWidget* parent = nullptr);

    void update(const std::shared_ptr<CandlestickHeaderViewModel>& viewModel);

    ProgressButton* actionButton();
    CandlestickContainerView* candlestickContainerView();
    CandlestickValuesView* candlestickValuesView();

private:
    ProgressButton* actionButton_ = nullptr;
    CandlestickContainerView* candlestickContainerView_ = nullptr;
    CandlestickValuesView* candlestickValuesView_ = nullptr;
};

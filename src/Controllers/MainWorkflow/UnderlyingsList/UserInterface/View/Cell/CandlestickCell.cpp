/*
 * Shows one candlestick row through a single container view, made on first use and configured anew
 * on each update.
 */
#include "CandlestickCell.h"

#include "CandlestickContainerView.h"

#include "Platform/Widgets/Layout.h"

CandlestickCell::CandlestickCell(QWidget* parent)
    : TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
}

CandlestickContainerView* CandlestickCell::containerView()
{
    if (!containerView_) {
        containerView_ = new CandlestickContainerView(contentView());
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        containerView_->show();
        ui::Layout::pinEdges(containerView_, contentView());
    }
    return containerView_;
}

void CandlestickCell::update(const std::shared_ptr<CandlestickCellViewModel>& viewModel)
{
    containerView()->configure(*viewModel);
}

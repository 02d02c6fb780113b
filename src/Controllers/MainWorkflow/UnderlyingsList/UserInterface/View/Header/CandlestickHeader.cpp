/*
 * Builds a table header inside one button, stacked from the bottom up: the axis labels first, the
 * index row on top of them. Each accessor makes its view once and calls the accessors it depends
 * on, so the first use of the row also makes the labels and the button. update() swaps the action
 * and refills the same views, and needs a view model that is not null.
 */
#include "CandlestickHeader.h"

#include "CandlestickValuesView.h"

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickContainerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

CandlestickHeader::CandlestickHeader(QWidget* parent)
    : TableViewHeaderFooterView(parent)
{
    ui::ViewLook::of(contentView())->setBackgroundColor(Qt::white);
}

ProgressButton* CandlestickHeader::actionButton()
{
    if (!actionButton_) {
        actionButton_ = new ProgressButton(contentView());
        actionButton_->show();
        Layout::pinEdges(actionButton_, contentView());
    }
    return actionButton_;
}

CandlestickValuesView* CandlestickHeader::candlestickValuesView()
{
    if (!candlestickValuesView_) {
        candlestickValuesView_ = new CandlestickValuesView(actionButton());
        // The labels cover part of the button; letting mouse events through keeps that part
        // tappable.
        candlestickValuesView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        candlestickValuesView_->show();
        Layout::equal(candlestickValuesView_, A::left, actionButton(), A::left);
        Layout::equal(candlestickValuesView_, A::right, actionButton(), A::right);
        Layout::equal(candlestickValuesView_, A::bottom, actionButton(), A::bottom);
        Layout::equal(candlestickValuesView_, A::height, 44);
    }
    return candlestickValuesView_;
}

CandlestickContainerView* CandlestickHeader::candlestickContainerView()
{
    if (!candlestickContainerView_) {
        candlestickContainerView_ = new CandlestickContainerView(actionButton());
        ui::ViewLook::of(candlestickContainerView_)->setBackgroundColor(Qt::white);
        candlestickContainerView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        candlestickContainerView_->show();
        Layout::equal(candlestickContainerView_, A::left, actionButton(), A::left);
        Layout::equal(candlestickContainerView_, A::right, actionButton(), A::right);
        Layout::equal(candlestickContainerView_, A::height, 42);
        // The row hangs on the top of the labels, so their fixed height of 44 decides where it
        // sits.
        Layout::equal(candlestickContainerView_, A::bottom, candlestickValuesView(), A::top);
    }
    return candlestickContainerView_;
}

void CandlestickHeader::update(const std::shared_ptr<CandlestickHeaderViewModel>& viewModel)
{
    // Held weakly: the list's storage owns the view model.
    actionButton()->setActionBlock([weak = std::weak_ptr(viewModel)] {
        // The lock holds the view model until the action returns, even if the action makes the
        // list drop it. Once the view model is gone, a tap does nothing.
        const auto model = weak.lock();
        if (model && model->action) {
            model->action();
        }
    });
    // Made even when there is no index row, so a header that never had one shows a blank white
    // strip in its place.
    candlestickContainerView();
    if (viewModel->candlestickViewModel) {
        candlestickContainerView()->configure(*viewModel->candlestickViewModel);
    }
    candlestickValuesView()->configure(viewModel->item);
}

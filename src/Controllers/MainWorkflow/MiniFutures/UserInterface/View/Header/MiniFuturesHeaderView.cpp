#include "MiniFuturesHeaderView.h"

#include "MiniFuturesColumnsHeaderView.h"

#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/ListRowViews.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"
#include "Platform/Widgets/Label.h"

#include <L10n.h>

#include <QPointer>

MiniFuturesHeaderView::MiniFuturesHeaderView(QWidget* parent)
    : TableViewHeaderFooterView(parent)
{
    setBackgroundColor(Qt::white);
}

WarrantsFilterView* MiniFuturesHeaderView::filterView()
{
    if (!filterView_) {
        filterView_ = makeListFilterView(contentView());
        filterView_->resetButton()->setTitleText(L10n::miniFuturesResetButtonTitle().toUpper());
        filterView_->currentFiltersButton()->titleLabel()->setNumberOfLines(2);
        filterView_->resetButton()->titleLabel()->setNumberOfLines(2);
        QPointer<MiniFuturesHeaderView> weakSelf(this);
        setListFilterActions<MiniFuturesHeaderViewModel>(
            filterView_, [weakSelf] { return weakSelf ? weakSelf->viewModel() : nullptr; });
    }
    return filterView_;
}

MiniFuturesColumnsHeaderView* MiniFuturesHeaderView::columnsHeaderView()
{
    if (!columnsHeaderView_) {
        columnsHeaderView_ = new MiniFuturesColumnsHeaderView(contentView());
        placeListColumnsHeader(columnsHeaderView_, contentView());
    }
    return columnsHeaderView_;
}

void MiniFuturesHeaderView::update(const std::shared_ptr<MiniFuturesHeaderViewModel>& viewModel)
{
    viewModel_ = viewModel;
    const MiniFuturesHeaderItem item = viewModel ? viewModel->item : MiniFuturesHeaderItem {};
    filterView()->filtersAttributedString = item.filtersAttributedString;
    filterView()->refresh();
    columnsHeaderView()->setHidden(item.isColumnsHidden);
}

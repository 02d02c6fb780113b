/*
 * Builds the filter bar and the column titles on first use and fills them from the view model at
 * each binding.
 */
#include "WarrantsHeaderView.h"

#include "WarrantsColumnsHeaderView.h"

#include "Library/UI/ReusableViews/View/ListRowViews.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"

#include <QPointer>

WarrantsHeaderView::WarrantsHeaderView(QWidget* parent)
    : TableViewHeaderFooterView(parent)
{
    setBackgroundColor(Qt::white);
}

WarrantsFilterView* WarrantsHeaderView::filterView()
{
    if (!filterView_) {
        filterView_ = makeListFilterView(contentView());
        // The button actions may outlive the header, so they look it up through a QPointer and get
        // no view model once it is destroyed.
        QPointer<WarrantsHeaderView> weakSelf(this);
        setListFilterActions<WarrantsHeaderViewModel>(
            filterView_, [weakSelf] { return weakSelf ? weakSelf->viewModel() : nullptr; });
    }
    return filterView_;
}

WarrantsColumnsHeaderView* WarrantsHeaderView::columnsHeaderView()
{
    if (!columnsHeaderView_) {
        columnsHeaderView_ = new WarrantsColumnsHeaderView(contentView());
        placeListColumnsHeader(columnsHeaderView_, contentView());
    }
    return columnsHeaderView_;
}

void WarrantsHeaderView::update(const std::shared_ptr<WarrantsHeaderViewModel>& viewModel)
{
    // Only a weak reference is kept, so the view model must be owned elsewhere for the buttons to
    // work. Its item is copied below: a later change to it shows only after another update().
    // Without a view model the defaults apply, with the filter bar visible and the column titles
    // hidden.
    viewModel_ = viewModel;
    const WarrantsHeaderItem item = viewModel ? viewModel->item : WarrantsHeaderItem {};
    filterView()->filtersAttributedString = item.filtersAttributedString;
    filterView()->refresh();
    filterView()->setHidden(item.isFilterHidden);
    columnsHeaderView()->setHidden(item.isColumnsHidden);
}

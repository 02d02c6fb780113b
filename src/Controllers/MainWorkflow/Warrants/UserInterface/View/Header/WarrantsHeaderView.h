#pragma once

#include "WarrantsHeaderViewModel.h"

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class WarrantsColumnsHeaderView;
class WarrantsFilterView;

// The section header of the warrants list on a white background: the filter bar (16 below the
// top, 46 high, 16 in from both sides) and the column titles in the lowest 24 points. The filter
// button and the filter text ask the view model to open the filter, the reset button to reset
// it; the buttons hold the header weakly. The header holds its view model weakly too.
class WarrantsHeaderView : public ui::TableViewHeaderFooterView
{
public:
    explicit WarrantsHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WarrantsHeaderViewModel>& viewModel);

    std::shared_ptr<WarrantsHeaderViewModel> viewModel() const { return viewModel_.lock(); }
    WarrantsFilterView* filterView();
    WarrantsColumnsHeaderView* columnsHeaderView();

private:
    std::weak_ptr<WarrantsHeaderViewModel> viewModel_;
    WarrantsFilterView* filterView_ = nullptr;
    WarrantsColumnsHeaderView* columnsHeaderView_ = nullptr;
};

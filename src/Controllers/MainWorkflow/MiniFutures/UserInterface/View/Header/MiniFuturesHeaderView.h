#pragma once

#include "MiniFuturesHeaderViewModel.h"

#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <memory>

class MiniFuturesColumnsHeaderView;
class WarrantsFilterView;

// The section header of the mini-futures list on a white background: the filter bar, never
// hidden (16 below the top, 46 high, 16 in from both sides; its reset button titled "SHOW ALL
// MINI FUTURES", it and the filter text on up to two lines), and the column titles in the lowest
// 24 points. The buttons hold the header weakly; the header holds its view model weakly too.
class MiniFuturesHeaderView : public ui::TableViewHeaderFooterView
{
public:
    explicit MiniFuturesHeaderView(QWidget* parent = nullptr);

    void update(const std::shared_ptr<MiniFuturesHeaderViewModel>& viewModel);

    std::shared_ptr<MiniFuturesHeaderViewModel> viewModel() const { return viewModel_.lock(); }
    WarrantsFilterView* filterView();
    MiniFuturesColumnsHeaderView* columnsHeaderView();

private:
    std::weak_ptr<MiniFuturesHeaderViewModel> viewModel_;
    WarrantsFilterView* filterView_ = nullptr;
    MiniFuturesColumnsHeaderView* columnsHeaderView_ = nullptr;
};

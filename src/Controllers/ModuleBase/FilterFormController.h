#pragma once

#include "Library/UI/ReusableViews/Cell/Button/ButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderRowCell.h"
#include "Platform/Widgets/TableViewManager.h"

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
} // namespace ui

// The table controller both filter screens share, over the form view's table. Row heights: the
// underlying search 137, the type (call or put, long or short) 126, a slider 182 with tips and 142
// without (measured on a spare slider cell bound to the row), the show-results row 44 and the
// show-all row 72. A subclass registers its rows in `attach`.
class FilterFormController
{
public:
    static constexpr int kSearchRowHeight = 137;
    static constexpr int kTypeRowHeight = 126;
    static constexpr int kButtonRowHeight = 44;
    static constexpr int kShowAllRowHeight = 72;

    // The table belongs to the filter's view, which outlives this controller's use of it.
    explicit FilterFormController(ui::TableView* tableView);
    virtual ~FilterFormController();

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

protected:
    // Registers the rows both forms have, each cell class with its view model's class, and their
    // heights.
    template<typename SearchCell, typename SearchRow, typename TypeCell, typename TypeRow, typename SliderCell,
             typename SliderRow, typename ShowAllCell, typename ShowAllRow>
    void registerFormRows()
    {
        manager_->registerCell<ButtonCell, ButtonCellViewModel>();
        manager_->registerCell<SliderCell, SliderRow>();
        manager_->registerCell<TypeCell, TypeRow>();
        manager_->registerCell<SearchCell, SearchRow>();
        manager_->registerCell<ShowAllCell, ShowAllRow>();
        manager_->setRowHeight<SearchRow>(kSearchRowHeight);
        manager_->setRowHeight<TypeRow>(kTypeRowHeight);
        manager_->setMeasuredRowHeight<SliderRow, SliderCell>([](SliderCell& cell) {
            const auto model = cell.viewModel();
            return model ? FilterSliderRowCell::rowHeight(model->sliderFormatter())
                         : FilterSliderRowCell::kHeightWithTips;
        });
        manager_->setRowHeight<ButtonCellViewModel>(kButtonRowHeight);
        manager_->setRowHeight<ShowAllRow>(kShowAllRowHeight);
    }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

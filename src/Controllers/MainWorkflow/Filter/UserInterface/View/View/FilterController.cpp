#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"

#include "Library/UI/ReusableViews/Cell/Button/ButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/CategoryCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCell.h"
#include "Platform/Widgets/TableViewManager.h"

FilterController::FilterController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

FilterController::~FilterController() = default;

void FilterController::attach(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<ButtonCell, ButtonCellViewModel>();
    manager_->registerCell<FilterSliderCell, FilterSliderCellViewModel>();
    manager_->registerCell<FilterTypeCell, FilterTypeCellViewModel>();
    manager_->registerCell<UnderlyingSearchCell, UnderlyingSearchCellViewModel>();
    manager_->registerCell<WarrantsFilterButtonCell, WarrantsFilterButtonCellViewModel>();
    manager_->registerCell<CategoryCell, CategoryCellViewModel>();
    manager_->setRowHeight<UnderlyingSearchCellViewModel>(kSearchRowHeight);
    manager_->setRowHeight<FilterTypeCellViewModel>(kTypeRowHeight);
    manager_->setMeasuredRowHeight<FilterSliderCellViewModel, FilterSliderCell>([](FilterSliderCell& cell) {
        const auto model = cell.viewModel();
        return model ? FilterSliderRowCell::rowHeight(model->sliderFormatter()) : FilterSliderRowCell::kHeightWithTips;
    });
    manager_->setRowHeight<ButtonCellViewModel>(kButtonRowHeight);
    manager_->setRowHeight<WarrantsFilterButtonCellViewModel>(kAllWarrantsRowHeight);
    manager_->setMeasuredRowHeight<CategoryCellViewModel, CategoryCell>(
        [](CategoryCell& cell) { return cell.cellHeight(); });
    manager_->setStorage(std::move(storage));
}

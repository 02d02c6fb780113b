#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterController.h"

#include "Library/UI/ReusableViews/Cell/Button/ButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterTypeCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCell.h"
#include "Platform/Widgets/TableViewManager.h"

MiniFuturesFilterController::MiniFuturesFilterController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

MiniFuturesFilterController::~MiniFuturesFilterController() = default;

void MiniFuturesFilterController::attach(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<ButtonCell, ButtonCellViewModel>();
    manager_->registerCell<MiniFuturesFilterSliderCell, MiniFuturesFilterSliderCellViewModel>();
    manager_->registerCell<MiniFuturesFilterTypeCell, MiniFuturesFilterTypeCellViewModel>();
    manager_->registerCell<MiniFuturesUnderlyingSearchCell, MiniFuturesUnderlyingSearchCellViewModel>();
    manager_->registerCell<MiniFuturesFilterButtonCell, MiniFuturesFilterButtonCellViewModel>();
    manager_->setRowHeight<MiniFuturesUnderlyingSearchCellViewModel>(kSearchRowHeight);
    manager_->setRowHeight<MiniFuturesFilterTypeCellViewModel>(kTypeRowHeight);
    manager_->setMeasuredRowHeight<MiniFuturesFilterSliderCellViewModel, MiniFuturesFilterSliderCell>(
        [](MiniFuturesFilterSliderCell& cell) {
            const auto model = cell.viewModel();
            return model ? FilterSliderRowCell::rowHeight(model->sliderFormatter())
                         : FilterSliderRowCell::kHeightWithTips;
        });
    manager_->setRowHeight<ButtonCellViewModel>(kButtonRowHeight);
    manager_->setRowHeight<MiniFuturesFilterButtonCellViewModel>(kAllMiniFuturesRowHeight);
    manager_->setStorage(std::move(storage));
}

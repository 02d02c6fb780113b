/*
 * Prepares the warrant table in one call: each of its three view model types gets a cell class and
 * a fixed height, and then the storage with the rows is attached.
 */
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsController.h"

#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCell.h"
#include "Platform/Widgets/TableViewManager.h"

WarrantDetailsController::WarrantDetailsController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because the header only forward-declares TableViewManager, and unique_ptr needs the
// complete type to delete it.
WarrantDetailsController::~WarrantDetailsController() = default;

void WarrantDetailsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<ItemDetailsInfoCell, ItemDetailsInfoCellViewModel>();
    manager_->registerCell<DetailsParameterCell, DetailsParameterCellViewModel>();
    manager_->registerCell<TradedVolumeCell, TradedVolumeCellViewModel>();
    manager_->setRowHeight<ItemDetailsInfoCellViewModel>(ItemDetailsInfoCell::kHeight);
    manager_->setRowHeight<DetailsParameterCellViewModel>(DetailsParameterCell::kHeight);
    manager_->setRowHeight<TradedVolumeCellViewModel>(TradedVolumeCell::kHeight);
    // The storage comes last, so that by the time its rows can be shown their cells and heights
    // are known.
    manager_->setStorage(std::move(storage));
}

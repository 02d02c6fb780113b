#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"

#include "Library/UI/ReusableViews/Cell/Filter/CategoryCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCell.h"
#include "Platform/Widgets/MemoryStorage.h"

void FilterController::attach(std::shared_ptr<ui::MemoryStorage> storage)
{
    registerFormRows<UnderlyingSearchCell, UnderlyingSearchCellViewModel, FilterTypeCell, FilterTypeCellViewModel,
                     FilterSliderCell, FilterSliderCellViewModel, WarrantsFilterButtonCell,
                     WarrantsFilterButtonCellViewModel>();
    manager()->registerCell<CategoryCell, CategoryCellViewModel>();
    manager()->setMeasuredRowHeight<CategoryCellViewModel, CategoryCell>(
        [](CategoryCell& cell) { return cell.cellHeight(); });
    manager()->setStorage(std::move(storage));
}

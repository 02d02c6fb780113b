#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterController.h"

#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterTypeCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCell.h"
#include "Platform/Widgets/MemoryStorage.h"

void MiniFuturesFilterController::attach(std::shared_ptr<ui::MemoryStorage> storage)
{
    registerFormRows<MiniFuturesUnderlyingSearchCell, MiniFuturesUnderlyingSearchCellViewModel,
                     MiniFuturesFilterTypeCell, MiniFuturesFilterTypeCellViewModel, MiniFuturesFilterSliderCell,
                     MiniFuturesFilterSliderCellViewModel, MiniFuturesFilterButtonCell,
                     MiniFuturesFilterButtonCellViewModel>();
    manager()->setStorage(std::move(storage));
}

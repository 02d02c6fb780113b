/*
 * Connects the performance table to its rows by telling the table manager which cell class and
 * height belong to each view model type, then handing it the storage. Taps travel the other way,
 * from the manager's handler to a weakly held delegate. The delegate is looked up at the moment of
 * the tap, so it may be set before or after setup.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceController.h"

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/IndexPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/PairsPriceCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceControllerDelegate.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Platform/Widgets/TableViewManager.h"

namespace {

// The price rows of indices, pairs, metals and cryptocurrencies.
constexpr qreal kPriceRowHeight = 78;

} // namespace

PerformanceController::PerformanceController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because the header only forward-declares the table manager, and unique_ptr needs
// the complete type to delete it.
PerformanceController::~PerformanceController() = default;

void PerformanceController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    // A new kind of row needs both an entry here and a height below.
    manager_->registerCell<ItemDetailsInfoCell, ItemDetailsInfoCellViewModel>();
    manager_->registerCell<DetailsParameterCell, DetailsParameterCellViewModel>();
    manager_->registerCell<ChartCell, ChartCellViewModel>();
    manager_->registerCell<IndexPriceCell, IndexPriceCellViewModel>();
    manager_->registerCell<PairsPriceCell, PairsPriceCellViewModel>();

    manager_->setRowHeight<ItemDetailsInfoCellViewModel>(ItemDetailsInfoCell::kHeight);
    manager_->setRowHeight<DetailsParameterCellViewModel>(DetailsParameterCell::kHeight);
    manager_->setRowHeight<ChartCellViewModel>(ChartCell::kHeight);
    manager_->setRowHeight<IndexPriceCellViewModel>(kPriceRowHeight);
    manager_->setRowHeight<PairsPriceCellViewModel>(kPriceRowHeight);

    // The handler captures a plain `this`, which relies on the manager holding it being owned by
    // this controller.
    manager_->setTapHandler<DetailsParameterCell, DetailsParameterCellViewModel>(
        [this](DetailsParameterCell&, const std::shared_ptr<DetailsParameterCellViewModel>& row, const ui::IndexPath&) {
            // Every figure row shares this handler, so the flag singles out the one row that
            // reacts.
            if (!row->isTopWarrants) {
                return;
            }
            if (auto delegate = delegate_.lock()) {
                delegate->didSelectTopWarrants();
            }
        });
    // Attached last, so that cells, heights and the tap handler are in place before the manager
    // has any rows to show.
    manager_->setStorage(std::move(storage));
}

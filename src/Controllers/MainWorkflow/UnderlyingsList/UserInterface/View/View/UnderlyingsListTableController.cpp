/*
 * Configures the manager for one table view: setup ties the candlestick row and header view models
 * to their views and heights, then hands over the storage. A tapped row's product id goes to the
 * delegate, which is looked up at the time of the tap, so setDelegate may also follow setup.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListTableController.h"

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeader.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListTableControllerDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

UnderlyingsListTableController::UnderlyingsListTableController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because the header only forward-declares the manager, and destroying the unique_ptr
// needs the complete type.
UnderlyingsListTableController::~UnderlyingsListTableController() = default;

void UnderlyingsListTableController::setDelegate(UnderlyingsListTableControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void UnderlyingsListTableController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<CandlestickCell, CandlestickCellViewModel>();
    manager_->setRowHeight<CandlestickCellViewModel>(kRowHeight);
    manager_->registerHeader<CandlestickHeader, CandlestickHeaderViewModel>();
    manager_->setHeaderHeight<CandlestickHeaderViewModel>(kHeaderHeight);
    manager_->setTapHandler<CandlestickCell, CandlestickCellViewModel>(
        [this, table = QPointer<ui::TableView>(tableView_)](
            CandlestickCell&, const std::shared_ptr<CandlestickCellViewModel>& model, const ui::IndexPath& path) {
            if (delegateGuard_ && delegate_) {
                delegate_->didSelectProduct(model->item.model.id);
            }
            // Runs whether or not there is a delegate. The table is held by a QPointer and tested
            // after the delegate's call, in case that call has led to its destruction.
            if (table) {
                table->deselectRow(path);
            }
        });
    manager_->setStorage(std::move(storage));
}

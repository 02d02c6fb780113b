/*
 * Connects one table to the watchlist's or the search results' storage and passes row taps on to
 * the delegate. Each configure method registers the cell, header, heights and tap handler first
 * and hands over the storage last, so everything is in place before the manager gets rows to show.
 * Taps from both tables meet in openDetails().
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistController.h"

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCellViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCellViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderView.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderView.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistControllerDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

WatchlistController::WatchlistController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because the header only forward-declares TableViewManager, and destroying the
// unique_ptr needs the complete type.
WatchlistController::~WatchlistController() = default;

// `guard` must be the object that implements the delegate: its QPointer turns null when that
// object is destroyed, while the raw delegate pointer keeps its old value.
void WatchlistController::setDelegate(WatchlistControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void WatchlistController::configureWatchlistTable(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<WatchlistCell, WatchlistCellViewModel>();
    manager_->registerHeader<WatchlistHeaderView, WatchlistHeaderViewModel>();
    manager_->setRowHeight<WatchlistCellViewModel>(kRowHeight);
    manager_->setHeaderHeight<WatchlistHeaderViewModel>(kWatchlistHeaderHeight);
    // The handler captures `this`; the manager that receives it is owned by this controller.
    manager_->setTapHandler<WatchlistCell, WatchlistCellViewModel>(
        [this](WatchlistCell&, const std::shared_ptr<WatchlistCellViewModel>& model, const ui::IndexPath& path) {
            openDetails(path, model->id());
        });
    manager_->setStorage(std::move(storage));
}

void WatchlistController::configureSearchTable(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<SearchItemsCell, SearchItemsCellViewModel>();
    manager_->registerHeader<SearchItemsHeaderView, SearchItemsHeaderViewModel>();
    manager_->setRowHeight<SearchItemsCellViewModel>(kRowHeight);
    manager_->setHeaderHeight<SearchItemsHeaderViewModel>(kSearchHeaderHeight);
    manager_->setTapHandler<SearchItemsCell, SearchItemsCellViewModel>(
        [this](SearchItemsCell&, const std::shared_ptr<SearchItemsCellViewModel>& model, const ui::IndexPath& path) {
            openDetails(path, model->productId());
        });
    manager_->setStorage(std::move(storage));
}

void WatchlistController::openDetails(const ui::IndexPath& indexPath, const QString& productId)
{
    // The delegate call may lead to the table's destruction, so the table is tracked and checked
    // again before it is deselected.
    QPointer<ui::TableView> table(tableView_);
    // The section number is cast straight to the enumeration, so storage sections must follow the
    // enumerators' order. The range check keeps other numbers out of the cast; such a tap only
    // deselects the row.
    if (delegateGuard_ && delegate_ && indexPath.section >= 0 && indexPath.section < kWatchlistSectionCount) {
        delegate_->openDetails(WatchlistSection(indexPath.section), productId);
    }
    if (table) {
        table->deselectRow(indexPath);
    }
}

/*
 * Connects the alerts table to a manager that shows the view models of a storage as rows and
 * headers. After construction come setDelegate and setup; setup registers the cell and header
 * types and the tap handler before it attaches the storage. A tap then reaches the delegate as the
 * product's id and type.
 */
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsController.h"

#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsControllerDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCellViewModel.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

AlertsController::AlertsController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here, where ui::TableViewManager is a complete type, as the header's unique_ptr needs
// that to delete it.
AlertsController::~AlertsController() = default;

void AlertsController::setDelegate(AlertsControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void AlertsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<AlertCell, AlertCellViewModel>();
    manager_->setRowHeight<AlertCellViewModel>(kRowHeight);
    manager_->registerHeader<SettingsHeaderView, SettingsHeaderViewModel>();
    manager_->setHeaderHeight<SettingsHeaderViewModel>(kHeaderHeight);
    manager_->setTapHandler<AlertCell, AlertCellViewModel>(
        [this, table = QPointer<ui::TableView>(tableView_)](
            AlertCell&, const std::shared_ptr<AlertCellViewModel>& model, const ui::IndexPath& path) {
            // The guard turns null when the delegate's QObject is destroyed, so the raw pointer
            // beside it is not called after that.
            if (delegateGuard_ && delegate_) {
                delegate_->didSelectProduct(model->item.model.productId, model->item.model.productType);
            }
            // Checked after the delegate has run, as its reaction to the tap may have taken the
            // table down.
            if (table) {
                table->deselectRow(path);
            }
        });
    manager_->setStorage(std::move(storage));
}

/*
 * Tells the table's manager how to draw and size rows and headers and how to answer taps, then
 * attaches the storage that feeds them. A tap goes from the table through the manager's handler to
 * the delegate as a warrant id. The handler reads the delegate at the time of the tap, so
 * setDelegate and setup may come in either order.
 */
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveController.h"

#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCell.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveControllerDelegate.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

MostActiveController::MostActiveController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

MostActiveController::~MostActiveController() = default;

void MostActiveController::setDelegate(MostActiveControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void MostActiveController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<MostActiveCell, MostActiveCellViewModel>();
    manager_->setRowHeight<MostActiveCellViewModel>(kRowHeight);
    manager_->registerHeader<SettingsHeaderView, SettingsHeaderViewModel>();
    manager_->setHeaderHeight<SettingsHeaderViewModel>(kHeaderHeight);
    manager_->setTapHandler<MostActiveCell, MostActiveCellViewModel>(
        [this, table = QPointer<ui::TableView>(tableView_)](
            MostActiveCell&, const std::shared_ptr<MostActiveCellViewModel>& model, const ui::IndexPath& path) {
            // The raw delegate pointer is used only while its guard lives: the QPointer turns null
            // once that QObject is destroyed.
            if (delegateGuard_ && delegate_) {
                delegate_->didSelectWarrant(model->item.model.id);
            }
            if (table) {
                table->deselectRow(path);
            }
        });
    // The storage comes last, so the cells, heights and tap handler are registered before it
    // supplies rows.
    manager_->setStorage(std::move(storage));
}

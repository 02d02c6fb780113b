/*
 * Connects the menu's table to its row storage and turns a tap into a delegate call. The manager
 * made in the constructor holds the table; setup() gives it the storage, the cell and model pair,
 * the row height and the tap handler. The delegate is locked at each tap, so it may be set after
 * setup().
 */
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreController.h"

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCell.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCellViewModel.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreControllerDelegate.h"
#include "Platform/Widgets/TableViewManager.h"

MoreController::MoreController(ui::TableView* tableView)
    : manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

MoreController::~MoreController() = default;

ui::TableView* MoreController::tableView() const
{
    return manager_->tableView();
}

void MoreController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->setStorage(std::move(storage));
    manager_->registerCell<MoreCell, MoreCellViewModel>();
    manager_->setRowHeight<MoreCellViewModel>(MoreCell::kRowHeight);
    manager_->setTapHandler<MoreCell, MoreCellViewModel>(
        [this](MoreCell&, const std::shared_ptr<MoreCellViewModel>& model, const ui::IndexPath& indexPath) {
            // Cleared before the delegate is told: didSelect() promises its receiver a selection
            // that is already gone.
            if (ui::TableView* table = tableView())
                table->deselectRow(indexPath);
            if (const auto receiver = delegate.lock())
                receiver->didSelect(model->item);
        });
}

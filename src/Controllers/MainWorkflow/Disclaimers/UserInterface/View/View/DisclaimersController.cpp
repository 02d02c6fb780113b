/*
 * Connects a table to a storage through a table manager and turns row taps into delegate calls.
 * The delegate is looked up at each tap, so it may be set after setup() and may go away before the
 * table does.
 */
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersController.h"

#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCell.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCellViewModel.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersControllerDelegate.h"
#include "Platform/Widgets/TableViewManager.h"

DisclaimersController::DisclaimersController(ui::TableView* tableView)
    : manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defaulted here rather than in the header, where the manager is only forward-declared and the
// unique_ptr could not delete it.
DisclaimersController::~DisclaimersController() = default;

ui::TableView* DisclaimersController::tableView() const
{
    return manager_->tableView();
}

void DisclaimersController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->setStorage(std::move(storage));
    manager_->registerCell<DisclaimersCell, DisclaimersCellViewModel>();
    manager_->setRowHeight<DisclaimersCellViewModel>(DisclaimersCell::kRowHeight);
    manager_->setTapHandler<DisclaimersCell, DisclaimersCellViewModel>(
        [this](DisclaimersCell&, const std::shared_ptr<DisclaimersCellViewModel>&, const ui::IndexPath& indexPath) {
            // The selection is cleared first, because the delegate is promised a row that is
            // already deselected.
            if (ui::TableView* table = tableView())
                table->deselectRow(indexPath);
            if (const auto receiver = delegate.lock())
                receiver->didSelectRow(indexPath);
        });
}

/*
 * Connects a pairs table to its storage through a table view manager. The constructor only creates
 * the manager; setup() registers the row and header types, their heights and the tap handler, and
 * hands over the storage last, so that the types are known when its items arrive.
 */
#include "PairsController.h"

#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Cell/PairsCell.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Header/PairHeaderView.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

PairsController::PairsController(ui::TableView* tableView, SelectPair didSelectPair)
    : tableView_(tableView)
    , didSelectPair_(std::move(didSelectPair))
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because the header only forward-declares TableViewManager, which unique_ptr must
// see complete to delete.
PairsController::~PairsController() = default;

void PairsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<PairsCell, PairsCellViewModel>();
    manager_->setRowHeight<PairsCellViewModel>(kRowHeight);
    manager_->registerHeader<PairHeaderView, PairHeaderViewModel>();
    manager_->setHeaderHeight<PairHeaderViewModel>(kHeaderHeight);
    manager_->setTapHandler<PairsCell, PairsCellViewModel>(
        [select = didSelectPair_, table = QPointer<ui::TableView>(tableView_)](
            PairsCell&, const std::shared_ptr<PairsCellViewModel>& model, const ui::IndexPath& path) {
            if (select) {
                select(model->item);
            }
            if (table) {
                table->deselectRow(path);
            }
        });
    manager_->setStorage(std::move(storage));
}

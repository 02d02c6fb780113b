/*
 * Connects the page's table to a storage through a manager that maps the text view model to its
 * cell. setup names the cell and its height rule first and attaches the storage last, so rows
 * never arrive without a cell type.
 */
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsController.h"

#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCell.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCellViewModel.h"
#include "Platform/Widgets/TableViewManager.h"

NewsDetailsController::NewsDetailsController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because destroying the unique_ptr needs the complete manager type, which the header
// only declares.
NewsDetailsController::~NewsDetailsController() = default;

void NewsDetailsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<NewsTextExpandableCell, NewsTextExpandableCellViewModel>();
    manager_->setAutomaticRowHeight<NewsTextExpandableCellViewModel>();
    manager_->setStorage(std::move(storage));
}

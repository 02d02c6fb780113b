#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsController.h"

#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/Header/InternationalMarketsHeaderView.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

InternationalMarketsController::InternationalMarketsController(ui::TableView* tableView, SelectIndex didSelectIndex)
    : tableView_(tableView)
    , didSelectIndex_(std::move(didSelectIndex))
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

InternationalMarketsController::~InternationalMarketsController() = default;

void InternationalMarketsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<IndexTableCell, IndexCellViewModel>();
    manager_->registerHeader<InternationalMarketsHeaderView, InternationalMarketsHeaderViewModel>();
    manager_->setHeaderHeight<InternationalMarketsHeaderViewModel>(kHeaderHeight);
    manager_->setRowHeight<IndexCellViewModel>(kRowHeight);
    manager_->setTapHandler<IndexTableCell, IndexCellViewModel>(
        [select = didSelectIndex_, table = QPointer<ui::TableView>(tableView_)](
            IndexTableCell&, const std::shared_ptr<IndexCellViewModel>& model, const ui::IndexPath& path) {
            if (select) {
                select(model->item.model);
            }
            if (table) {
                table->deselectRow(path);
            }
        });
    manager_->setStorage(std::move(storage));
}

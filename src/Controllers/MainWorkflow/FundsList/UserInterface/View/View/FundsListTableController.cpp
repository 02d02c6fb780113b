#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListTableController.h"

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeader.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

FundsListTableController::FundsListTableController(ui::TableView* tableView, SelectFund didSelectFund)
    : tableView_(tableView)
    , didSelectFund_(std::move(didSelectFund))
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

FundsListTableController::~FundsListTableController() = default;

void FundsListTableController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<CandlestickCell, CandlestickCellViewModel>();
    manager_->setRowHeight<CandlestickCellViewModel>(kRowHeight);
    manager_->registerHeader<CandlestickHeader, CandlestickHeaderViewModel>();
    manager_->setHeaderHeight<CandlestickHeaderViewModel>(kHeaderHeight);
    manager_->setTapHandler<CandlestickCell, CandlestickCellViewModel>(
        [select = didSelectFund_, table = QPointer<ui::TableView>(tableView_)](
            CandlestickCell&, const std::shared_ptr<CandlestickCellViewModel>& model, const ui::IndexPath& path) {
            if (select) {
                select(model->item.model.id);
            }
            if (table) {
                table->deselectRow(path);
            }
        });
    manager_->setStorage(std::move(storage));
}

#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"

#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCell.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Cell/MiniFuturesCellViewModel.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderView.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/Header/MiniFuturesHeaderViewModel.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesControllerDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

MiniFuturesController::MiniFuturesController(ui::TableView* tableView)
    : tableView_(tableView)
    , headerView_(std::make_unique<MiniFuturesHeaderView>())
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

MiniFuturesController::~MiniFuturesController() = default;

void MiniFuturesController::setDelegate(MiniFuturesControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void MiniFuturesController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<MiniFuturesCell, MiniFuturesCellViewModel>();
    manager_->setRowHeight<MiniFuturesCellViewModel>(kRowHeight);
    manager_->registerHeader<MiniFuturesHeaderView, MiniFuturesHeaderViewModel>();
    manager_->setHeaderHeight<MiniFuturesHeaderViewModel>(
        [header = headerView_.get()](const std::shared_ptr<MiniFuturesHeaderViewModel>& model) {
            if (!model) {
                return 0.0;
            }
            header->update(model);
            return model->item.isColumnsHidden ? kFilterHeight : kFilterAndColumnsHeight;
        });
    manager_->setTapHandler<MiniFuturesCell, MiniFuturesCellViewModel>(
        [this, table = QPointer<ui::TableView>(tableView_)](
            MiniFuturesCell&, const std::shared_ptr<MiniFuturesCellViewModel>& model, const ui::IndexPath& path) {
            if (table) {
                table->deselectRow(path);
            }
            if (MiniFuturesControllerDelegate* target = delegate()) {
                target->miniFutureSelected(model->item);
            }
        });
    manager_->setScrollHandler([this](ui::TableView& table) {
        if (table.numberOfSections() == 0) {
            return;
        }
        if (table.contentOffset().y() >= table.contentSize().height() - 2 * table.height()) {
            if (MiniFuturesControllerDelegate* target = delegate()) {
                target->loadNextPage();
            }
        }
    });
    manager_->setStorage(std::move(storage));
}

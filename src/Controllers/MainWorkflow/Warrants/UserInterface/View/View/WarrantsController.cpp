#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"

#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCell.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCellViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderView.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Header/WarrantsHeaderViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsControllerDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

WarrantsController::WarrantsController(ui::TableView* tableView)
    : tableView_(tableView)
    , headerView_(std::make_unique<WarrantsHeaderView>())
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

WarrantsController::~WarrantsController() = default;

void WarrantsController::setDelegate(WarrantsControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

void WarrantsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<WarrantsCell, WarrantsCellViewModel>();
    manager_->setRowHeight<WarrantsCellViewModel>(kRowHeight);
    manager_->registerHeader<WarrantsHeaderView, WarrantsHeaderViewModel>();
    manager_->setHeaderHeight<WarrantsHeaderViewModel>(
        [header = headerView_.get()](const std::shared_ptr<WarrantsHeaderViewModel>& model) {
            if (!model) {
                return 0.0;
            }
            header->update(model);
            return (model->item.isFilterHidden ? 0.0 : kFilterHeight)
                + (model->item.isColumnsHidden ? 0.0 : kColumnsHeight);
        });
    manager_->setTapHandler<WarrantsCell, WarrantsCellViewModel>(
        [this, table = QPointer<ui::TableView>(tableView_)](
            WarrantsCell&, const std::shared_ptr<WarrantsCellViewModel>& model, const ui::IndexPath& path) {
            if (table) {
                table->deselectRow(path);
            }
            if (WarrantsControllerDelegate* target = delegate()) {
                target->warrantSelected(model->item);
            }
        });
    manager_->setScrollHandler([this](ui::TableView& table) {
        if (table.numberOfSections() == 0) {
            return;
        }
        if (table.contentOffset().y() >= table.contentSize().height() - 2 * table.height()) {
            if (WarrantsControllerDelegate* target = delegate()) {
                target->loadNextPage();
            }
        }
    });
    manager_->setStorage(std::move(storage));
}

/*
 * Binds a table to a storage by telling a table manager which view shows which model, how high it
 * is and what a tap does. setup() does all of this in one go and hands over the storage at the
 * end. The closures given to the manager hold the table through a guarded pointer, so they can
 * outlast it.
 */
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactController.h"

#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCell.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCellViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCell.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCellViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderView.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderViewModel.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

namespace {

// The model type picks the rows a handler serves, so this is called once for each registered cell
// and model pair.
template<typename Cell, typename Model>
void deselectOnTap(ui::TableViewManager& manager, ui::TableView* table)
{
    manager.setTapHandler<Cell, Model>(
        [table = QPointer<ui::TableView>(table)](Cell&, const std::shared_ptr<Model>&, const ui::IndexPath& path) {
            // The guarded pointer turns null when the table is destroyed, and the tap then does
            // nothing.
            if (table) {
                table->deselectRow(path);
            }
        });
}

} // namespace

ContactController::ContactController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

ContactController::~ContactController() = default;

void ContactController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<ContactCell, ContactCellViewModel>();
    manager_->registerCell<MiscellaneousCell, MiscellaneousCellViewModel>();
    manager_->setAutomaticRowHeight<ContactCellViewModel>();
    manager_->setAutomaticRowHeight<MiscellaneousCellViewModel>();
    manager_->registerHeader<ContactHeaderView, ContactHeaderViewModel>();
    manager_->setHeaderHeight<ContactHeaderViewModel>(
        [table = QPointer<ui::TableView>(tableView_)](const std::shared_ptr<ContactHeaderViewModel>& model) {
            // Before the table has a width, or once it is gone, the screen's width stands in. A
            // width of 0 would leave the text no room and make the measured height meaningless.
            const int width = table ? table->width() : 0;
            return ContactHeaderView::heightFor(model->item, width > 0 ? width : ui::Screen::main().bounds().width());
        });
    deselectOnTap<ContactCell, ContactCellViewModel>(*manager_, tableView_);
    deselectOnTap<MiscellaneousCell, MiscellaneousCellViewModel>(*manager_, tableView_);
    // The storage comes last, so that the registrations, height rules and tap handlers are in
    // place before the manager gets models to show.
    manager_->setStorage(std::move(storage));
}

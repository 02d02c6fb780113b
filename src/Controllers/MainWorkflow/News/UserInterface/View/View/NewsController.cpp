/*
 * Connects the news table to its storage and turns table events into delegate calls. The table
 * manager makes cells for the view models in the storage and runs the two handlers given to it in
 * setup(). Both handlers go through delegate(), which yields null once the guard object is
 * destroyed, so late events are dropped.
 */
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsController.h"

#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCell.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCellViewModel.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsControllerDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

NewsController::NewsController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here because the table manager is only forward-declared in the header, and `unique_ptr`
// needs the complete type to delete it.
NewsController::~NewsController() = default;

// `delegate` and `guard` should be the same object seen through two types: the delegate interface
// is no QObject, so its lifetime is tracked through `guard`. With a null guard the delegate is
// never called.
void NewsController::setDelegate(NewsControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

// Cell type, row height and handlers are registered before the storage is set, so rows already in
// it find everything in place.
void NewsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<NewsCell, NewsCellViewModel>();
    manager_->setRowHeight<NewsCellViewModel>(kRowHeight);
    manager_->setTapHandler<NewsCell, NewsCellViewModel>(
        [this, table = QPointer<ui::TableView>(tableView_)](NewsCell&, const std::shared_ptr<NewsCellViewModel>& model,
                                                            const ui::IndexPath& path) {
            // The handler tracks the table with a QPointer and skips the deselection if it is
            // gone; the delegate is told all the same.
            if (table) {
                table->deselectRow(path);
            }
            if (NewsControllerDelegate* target = delegate()) {
                target->didSelectNews(model->item.id);
            }
        });
    manager_->setWillDisplayHandler([this](ui::TableViewCell&, const ui::IndexPath& path) {
        ui::MemoryStorage* rows = manager_->storage();
        // True only for the last row of section 0: with 20 rows, for row 19. It can hold again
        // each time that row scrolls back into view, so the delegate must cope with repeated
        // calls.
        if (rows && path.section == 0 && rows->numberOfSections() > 0 && path.row == rows->numberOfItems(0) - 1) {
            if (NewsControllerDelegate* target = delegate()) {
                target->willDisplayLastRow();
            }
        }
    });
    manager_->setStorage(std::move(storage));
}

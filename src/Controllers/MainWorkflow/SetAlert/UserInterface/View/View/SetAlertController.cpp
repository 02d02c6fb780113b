#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"

#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCell.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QPointer>

SetAlertController::SetAlertController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

SetAlertController::~SetAlertController() = default;

void SetAlertController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<SliderCell, SliderCellViewModel>();
    manager_->registerCell<ButtonCell, ButtonCellViewModel>();
    manager_->setMeasuredRowHeight<SliderCellViewModel, SliderCell>([](SliderCell& cell) { return cell.cellHeight(); });
    manager_->setRowHeight<ButtonCellViewModel>(kButtonRowHeight);
    // A press on the save button leaves the editing going: the save step ends it itself, so that it
    // still sees a typed value that the end of the editing bounds. The table takes no focus from a
    // click either (every other press in it ends the editing all the same, see KeyboardObserver).
    tableView_->setFocusPolicy(Qt::NoFocus);
    manager_->setWillDisplayHandler([](ui::TableViewCell& cell, const ui::IndexPath&) {
        if (auto* save = qobject_cast<ButtonCell*>(&cell)) {
            ui::KeyboardObserver::markKeepsEditing(save->button());
        }
    });
    manager_->setTapHandler<SliderCell, SliderCellViewModel>(
        [table = QPointer<ui::TableView>(tableView_)](SliderCell&, const std::shared_ptr<SliderCellViewModel>&,
                                                      const ui::IndexPath& path) {
            if (table) {
                table->deselectRow(path);
            }
        });
    manager_->setStorage(std::move(storage));
}

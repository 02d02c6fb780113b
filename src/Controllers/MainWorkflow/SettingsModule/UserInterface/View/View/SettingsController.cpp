/*
 * Connects the settings table to its storage: it registers a cell for each kind of row, sets the
 * heights and decides what a tap does. The storage arrives through setup, and setDelegate must
 * have been called before a tap on the notification note can be reported. Row taps only clear the
 * selection here, apart from that note; the phone and logout buttons act through their own cells.
 */
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsController.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSource.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCell.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCellViewModel.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCell.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModel.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsControllerDelegate.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCell.h"
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCell.h"
#include "Library/UI/ReusableViews/Cell/Title/TitleCell.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// The row is deselected before `then` runs; without `then` that is all a tap does. The table is
// held in a QPointer, so a tap handled after its deletion skips the deselection.
template<typename Cell, typename Model>
void deselectOnTap(ui::TableViewManager& manager, ui::TableView* table,
                   std::function<void(const ui::IndexPath&)> then = {})
{
    manager.setTapHandler<Cell, Model>([table = QPointer<ui::TableView>(table), then = std::move(then)](
                                           Cell&, const std::shared_ptr<Model>&, const ui::IndexPath& path) {
        if (table) {
            table->deselectRow(path);
        }
        if (then) {
            then(path);
        }
    });
}

} // namespace

SettingsController::SettingsController(ui::TableView* tableView)
    : tableView_(tableView)
    , manager_(std::make_unique<ui::TableViewManager>(tableView))
{
}

// Defined here, where the manager's type is complete, as the unique_ptr needs to delete it.
SettingsController::~SettingsController() = default;

void SettingsController::setDelegate(SettingsControllerDelegate* delegate, QObject* guard)
{
    delegate_ = delegate;
    delegateGuard_ = guard;
}

qreal SettingsController::headerHeight(const std::optional<QString>& name, qreal tableWidth)
{
    const QFontMetricsF metrics(brandFont(12, BrandFontWeight::bold));
    // The text wraps at the table's width less 52, for example 375 - 52 = 323; the clamp keeps a
    // table narrower than 52 from giving a negative width. The height of 1e6 leaves ample room for
    // the wrapped lines.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max<qreal>(0, tableWidth - 52), 1e6), Qt::TextWordWrap,
                                               name.value_or(QString()));
    // Rounded up so that a fraction of a point is not cut: 29.2 gives 30, unless the minimum is
    // larger.
    return std::max(kMinimumHeaderHeight, std::ceil(bounds.height()));
}

void SettingsController::setup(std::shared_ptr<ui::MemoryStorage> storage)
{
    manager_->registerCell<SwitchCell, SwitchCellViewModel>();
    manager_->registerCell<PersonalTraderCell, PersonalTraderCellViewModel>();
    manager_->registerCell<LogoutCell, LogoutCellViewModel>();
    manager_->registerCell<CheckmarkCell, CheckmarkCellViewModel>();
    manager_->registerCell<TitleCell, TitleCellViewModel>();
    manager_->registerHeader<SettingsHeaderView, SettingsHeaderViewModel>();

    manager_->setRowHeight<PersonalTraderCellViewModel>(64);
    manager_->setRowHeight<SwitchCellViewModel>(60);
    manager_->setRowHeight<CheckmarkCellViewModel>(60);
    manager_->setRowHeight<TitleCellViewModel>(60);
    manager_->setRowHeight<LogoutCellViewModel>(140);
    manager_->setHeaderHeight<SettingsHeaderViewModel>(
        [table = QPointer<ui::TableView>(tableView_)](const std::shared_ptr<SettingsHeaderViewModel>& model) {
            // A table without a width yet, or one already deleted, gives 0, and the screen's width
            // is used in its place.
            const int width = table ? table->width() : 0;
            return headerHeight(model->item.name, width > 0 ? width : ui::Screen::main().bounds().width());
        });

    deselectOnTap<SwitchCell, SwitchCellViewModel>(*manager_, tableView_);
    deselectOnTap<PersonalTraderCell, PersonalTraderCellViewModel>(*manager_, tableView_);
    deselectOnTap<LogoutCell, LogoutCellViewModel>(*manager_, tableView_);
    deselectOnTap<CheckmarkCell, CheckmarkCellViewModel>(*manager_, tableView_);
    deselectOnTap<TitleCell, TitleCellViewModel>(*manager_, tableView_, [this](const ui::IndexPath& path) {
        // Title rows in other sections are only deselected. Both the guard and the delegate must
        // be set for the tap to be reported.
        if (path.section == SettingsDataSource::kPushNotificationsSection && delegateGuard_ && delegate_) {
            delegate_->notificationsDisabledRowTapped();
        }
    });
    // Comes last, so that rows from the storage find their cells, heights and handlers registered.
    manager_->setStorage(std::move(storage));
}

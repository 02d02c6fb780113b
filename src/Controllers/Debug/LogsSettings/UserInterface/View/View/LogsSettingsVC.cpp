/*
 * Lists the log categories with checkmarks and writes the switched-on set back on a tap. Loading
 * builds the table and fills section 0 from the logger's enabled types; a tap goes through the row
 * action to toggle(), which swaps the row's model and saves the set gathered from all the models.
 * The table's storage is thus the working state while the screen is open.
 */
#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsVC.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugTable.h"
#include "Controllers/Debug/LogsSettings/UserInterface/View/Cell/LogsSettingsCell.h"
#include "Controllers/Debug/LogsSettings/UserInterface/View/Cell/LogsSettingsCellViewModel.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>
#include <QWidget>

LogsSettingsVC::LogsSettingsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : BaseVC(std::move(errorHandler))
{
}

LogsSettingsVC::~LogsSettingsVC() = default;

ui::TableView* LogsSettingsVC::tableView() const
{
    return table_ ? table_->tableView() : nullptr;
}

void LogsSettingsVC::loadView()
{
    auto* root = new QWidget();
    ui::ViewLook::of(root)->setBackgroundColor(Qt::white);
    setView(root);
}

void LogsSettingsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle(QStringLiteral("Logs Settings"));
    table_ = std::make_unique<DebugTable>(view());
    // The guarded pointer turns null with the controller, so an action that runs late ends at its
    // first check.
    QPointer<LogsSettingsVC> weakSelf(this);
    table_->registerRows<LogsSettingsCell, LogsSettingsCellViewModel>([weakSelf](int row) {
        if (!weakSelf) {
            return;
        }
        weakSelf->tableView()->deselectRow(ui::IndexPath { 0, row });
        if (row >= 0 && row < int(allLogsSettingsTableItems().size())) {
            weakSelf->toggle(row);
        }
    });
    const QList<Logger::LogType> enabled = Logger::enabledLogTypes();
    std::vector<ui::ViewModelPtr> rows;
    for (LogsSettingsTableItem item : allLogsSettingsTableItems()) {
        rows.push_back(std::make_shared<LogsSettingsCellViewModel>(item, enabled.contains(logType(item))));
    }
    table_->storage().addItems(std::move(rows), 0);
}

void LogsSettingsVC::toggle(int row)
{
    if (!table_) {
        return;
    }
    ui::MemoryStorage& storage = table_->storage();
    const auto old = std::dynamic_pointer_cast<LogsSettingsCellViewModel>(storage.item(ui::IndexPath { 0, row }));
    if (!old) {
        return;
    }
    // A new model with the opposite flag takes the old one's place. The loop below must come after
    // this, as it reads the new state back from the storage: with rows 0 and 2 on, a tap on row 2
    // saves apiRequest alone.
    storage.replaceItem(old, std::make_shared<LogsSettingsCellViewModel>(old->type, !old->isSelected));
    QList<Logger::LogType> enabled;
    for (const ui::ViewModelPtr& item : storage.items(0)) {
        const auto model = std::dynamic_pointer_cast<LogsSettingsCellViewModel>(item);
        if (model && model->isSelected) {
            enabled.append(logType(model->type));
        }
    }
    Logger::saveEnabledLogTypes(enabled);
}

#pragma once

#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsTableItem.h"
#include "Library/BaseModule/BaseVC.h"

#include <memory>

class DebugTable;

namespace ui {
class TableView;
}

// The log settings: one row per log category with a checkmark while it is switched on. A tap
// switches the row's category and stores the switched-on categories at once, in row order (the
// logger reads them for every entry). Pushed by the log screen.
class LogsSettingsVC : public BaseVC
{
    Q_OBJECT

public:
    using LogsSettingsTableItem = ::LogsSettingsTableItem;

    explicit LogsSettingsVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~LogsSettingsVC() override;

    // Null until the view has loaded.
    ui::TableView* tableView() const;

    // Switches the row's category and stores the switched-on ones; a row that is not a
    // category's changes nothing.
    void toggle(int row);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<DebugTable> table_;
};

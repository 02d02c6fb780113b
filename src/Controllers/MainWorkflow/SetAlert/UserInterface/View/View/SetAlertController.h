#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the alert editor's table from the data source's storage: slider rows, measured on one
// spare slider cell for their view model (78 switched off; switched on 176 for the time to expiry,
// 212 for the others), and the 44-point save row. Tapping a slider row only clears the selection;
// the rows act through their controls.
class SetAlertController
{
public:
    static constexpr int kButtonRowHeight = 44;

    // The table belongs to the editor's view, which outlives this controller's use of it.
    explicit SetAlertController(ui::TableView* tableView);
    ~SetAlertController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

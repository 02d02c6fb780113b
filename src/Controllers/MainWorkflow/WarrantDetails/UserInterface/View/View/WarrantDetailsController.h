#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the warrant details table from the data source's storage: the cell class and fixed
// height (also the estimate) of each row's view model: price summary 184, key figure 48, traded
// volume 62. Rows take no taps.
class WarrantDetailsController
{
public:
    // The table belongs to the page's view, which outlives this controller's use of it.
    explicit WarrantDetailsController(ui::TableView* tableView);
    ~WarrantDetailsController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Holds the news page's table and is the client of its data-source manager: the one text row,
// measured for the table's width.
class NewsDetailsController
{
public:
    // The table belongs to the page's view, which outlives this controller's use of it.
    explicit NewsDetailsController(ui::TableView* tableView);
    ~NewsDetailsController();

    // Shows the storage's rows in the table.
    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the contact page's table from the data source's storage: text blocks, key/value lines
// and section headers, each sized by its content; a tap only clears the selection.
class ContactController
{
public:
    // The table belongs to the page's view, which outlives this controller's use of it.
    explicit ContactController(ui::TableView* tableView);
    ~ContactController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

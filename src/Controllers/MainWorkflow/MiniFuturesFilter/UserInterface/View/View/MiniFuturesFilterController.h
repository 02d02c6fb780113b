#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the mini-futures filter's table from the data source's storage. Row heights: the
// underlying search 137, the direction 126, a slider 182 with tips and 142 without (measured on a
// spare slider cell bound to the row), the show-results row 44, the all-mini-futures row 72.
class MiniFuturesFilterController
{
public:
    static constexpr int kSearchRowHeight = 137;
    static constexpr int kTypeRowHeight = 126;
    static constexpr int kButtonRowHeight = 44;
    static constexpr int kAllMiniFuturesRowHeight = 72;

    // The table belongs to the filter's view, which outlives this controller's use of it.
    explicit MiniFuturesFilterController(ui::TableView* tableView);
    ~MiniFuturesFilterController();

    void attach(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

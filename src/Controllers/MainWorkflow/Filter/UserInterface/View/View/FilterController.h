#pragma once

#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the warrants filter's table from the data source's storage. Row heights: the underlying
// search 137, call or put 126, a slider 182 with tips and 142 without, the show-results row 44,
// the all-warrants row 72, and the categories as measured on a spare category cell.
class FilterController
{
public:
    static constexpr int kSearchRowHeight = 137;
    static constexpr int kTypeRowHeight = 126;
    static constexpr int kButtonRowHeight = 44;
    static constexpr int kAllWarrantsRowHeight = 72;

    // The table belongs to the filter's view, which outlives this controller's use of it.
    explicit FilterController(ui::TableView* tableView);
    ~FilterController();

    void attach(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

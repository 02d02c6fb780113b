#pragma once

#include <memory>

class PerformanceControllerDelegate;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the performance table from the data source's storage: the cell class and fixed height
// of each row's view model (price summary 184, index and pair price rows 78, chart 196, figures
// 48), and the one tap that does something, on the top-warrants row.
class PerformanceController
{
public:
    // The table belongs to the page's view, which outlives this controller's use of it.
    explicit PerformanceController(ui::TableView* tableView);
    ~PerformanceController();

    // Held weakly.
    void setDelegate(std::weak_ptr<PerformanceControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    std::weak_ptr<PerformanceControllerDelegate> delegate_;
};

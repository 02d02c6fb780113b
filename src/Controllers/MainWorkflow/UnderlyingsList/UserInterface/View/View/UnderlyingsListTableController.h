#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the candlestick table from the data source's table storage: rows of 42 points under a
// header of 102; a tap on a row selects its product and clears the selection.
class UnderlyingsListTableController
{
public:
    using SelectProduct = std::function<void(const QString& id)>;

    static constexpr double kRowHeight = 42;
    static constexpr double kHeaderHeight = 102;

    UnderlyingsListTableController(ui::TableView* tableView, SelectProduct didSelectProduct);
    ~UnderlyingsListTableController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    SelectProduct didSelectProduct_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

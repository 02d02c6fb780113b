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
// header of 44 that shows the axis alone; a tap on a row selects its fund and clears the
// selection.
class FundsListTableController
{
public:
    using SelectFund = std::function<void(const QString& id)>;

    static constexpr double kRowHeight = 42;
    static constexpr double kHeaderHeight = 44;

    FundsListTableController(ui::TableView* tableView, SelectFund didSelectFund);
    ~FundsListTableController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    SelectFund didSelectFund_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

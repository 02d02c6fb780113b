#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the most-traded warrants' table from the data source's storage: rows of 52 under a
// header of 40; a tap on a row selects its warrant and clears the selection.
class MostActiveController
{
public:
    using SelectWarrant = std::function<void(const QString& id)>;

    static constexpr double kRowHeight = 52;
    static constexpr double kHeaderHeight = 40;

    MostActiveController(ui::TableView* tableView, SelectWarrant didSelectWarrant);
    ~MostActiveController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    SelectWarrant didSelectWarrant_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

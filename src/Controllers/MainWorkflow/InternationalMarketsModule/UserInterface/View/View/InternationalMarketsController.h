#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"

#include <functional>
#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the indices page's table from the data source's storage: index cards of 64 points under
// the date header of 48; a tap on a row hands its index over and clears the selection.
class InternationalMarketsController
{
public:
    using SelectIndex = std::function<void(const IndexDomainModel& index)>;

    static constexpr double kRowHeight = 64;
    static constexpr double kHeaderHeight = 48;

    InternationalMarketsController(ui::TableView* tableView, SelectIndex didSelectIndex);
    ~InternationalMarketsController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    SelectIndex didSelectIndex_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

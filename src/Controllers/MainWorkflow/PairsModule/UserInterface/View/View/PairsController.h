#pragma once

#include "Library/Constants/Pairs.h"

#include <functional>
#include <memory>

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives a page of pairs' table from the data source's storage: rows of 53 points under the
// header of 93; a tap on a row selects its pair and clears the selection.
class PairsController
{
public:
    using SelectPair = std::function<void(const K::Pairs::PairType& pair)>;

    static constexpr double kRowHeight = 53;
    static constexpr double kHeaderHeight = 93;

    PairsController(ui::TableView* tableView, SelectPair didSelectPair);
    ~PairsController();

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    SelectPair didSelectPair_;
    std::unique_ptr<ui::TableViewManager> manager_;
};

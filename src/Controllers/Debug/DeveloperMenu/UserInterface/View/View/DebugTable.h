#pragma once

#include "Platform/Widgets/TableViewManager.h"

#include <functional>
#include <memory>

class QWidget;

// The table of the developer menu and the log screens: grouped, white, with black separators
// and no vertical scroll indicator, pinned to the four edges of its view, its rows 44 points
// high, driven by a manager over a memory storage.
class DebugTable
{
public:
    static constexpr qreal kRowHeight = 44;

    // Adds the table to the view. The view owns the table; the caller owns this object, which
    // must go before the view.
    explicit DebugTable(QWidget* view);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager& manager() { return *manager_; }
    ui::MemoryStorage& storage() { return *storage_; }

    // Rows of one view model type, bound by the cell class, 44 points high; a tap runs `tapped`
    // with the row index.
    template<typename Cell, typename Model>
    void registerRows(std::function<void(int row)> tapped)
    {
        manager_->registerCell<Cell, Model>();
        manager_->setRowHeight<Model>(kRowHeight);
        manager_->setTapHandler<Cell, Model>(
            [tapped = std::move(tapped)](Cell&, const std::shared_ptr<Model>&, const ui::IndexPath& path) {
                tapped(path.row);
            });
    }

private:
    ui::TableView* tableView_ = nullptr;
    std::unique_ptr<ui::TableViewManager> manager_;
    std::shared_ptr<ui::MemoryStorage> storage_;
};

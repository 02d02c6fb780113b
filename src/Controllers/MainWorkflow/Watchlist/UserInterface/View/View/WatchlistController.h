#pragma once

#include "Platform/Widgets/IndexPath.h"

#include <QPointer>
#include <QString>

#include <memory>

class WatchlistControllerDelegate;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the watchlist's table on either storage, configured anew at every switch: the watchlist
// (rows and headers of 50) or the search results (rows of 50 under headers of 40). A tap on a row
// of either hands its section and product to the delegate, then deselects the row.
class WatchlistController
{
public:
    static constexpr double kRowHeight = 50;
    static constexpr double kWatchlistHeaderHeight = 50;
    static constexpr double kSearchHeaderHeight = 40;

    // The table belongs to the screen's view, which outlives this controller's use of it.
    explicit WatchlistController(ui::TableView* tableView);
    ~WatchlistController();

    // The delegate is a view controller, held weakly.
    void setDelegate(WatchlistControllerDelegate* delegate, QObject* guard);

    void configureWatchlistTable(std::shared_ptr<ui::MemoryStorage> storage);
    void configureSearchTable(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    void openDetails(const ui::IndexPath& indexPath, const QString& productId);

    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    WatchlistControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

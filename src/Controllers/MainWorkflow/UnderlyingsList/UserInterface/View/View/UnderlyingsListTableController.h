#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class UnderlyingsListTableControllerDelegate;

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
    static constexpr double kRowHeight = 42;
    static constexpr double kHeaderHeight = 102;

    explicit UnderlyingsListTableController(ui::TableView* tableView);
    ~UnderlyingsListTableController();

    // The delegate is a view controller, held weakly.
    void setDelegate(UnderlyingsListTableControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    UnderlyingsListTableControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

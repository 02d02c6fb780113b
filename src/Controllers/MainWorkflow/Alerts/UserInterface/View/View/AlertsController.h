#pragma once

#include <QPointer>

#include <memory>

class AlertsControllerDelegate;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the alerts list's table from the data source's storage: product rows of 60 under the
// section's header of 50. A tap on a row hands its product to the delegate and clears the
// selection; the row's trash button acts on its own.
class AlertsController
{
public:
    static constexpr double kRowHeight = 60;
    static constexpr double kHeaderHeight = 50;

    // The table belongs to the list's view, which outlives this controller's use of it.
    explicit AlertsController(ui::TableView* tableView);
    ~AlertsController();

    // The delegate is a view controller, held weakly.
    void setDelegate(AlertsControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    AlertsControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

#pragma once

#include <QPointer>

#include <memory>

class MiniFuturesControllerDelegate;
class MiniFuturesHeaderView;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the mini-futures list's table from the data source's storage: mini-future rows 49 high under
// one section header whose height is measured on a header view of this controller's own: 62 for
// the filter bar, 102 once it shows the column titles too (when rows are there). A tap clears the selection and hands
// the row's mini-future to the delegate; a scroll to within two screens of the end asks the delegate for the next page,
// never while the table has no section. Only the rows that show have cells.
class MiniFuturesController
{
public:
    static constexpr double kRowHeight = 49;
    static constexpr double kFilterHeight = 62;
    static constexpr double kFilterAndColumnsHeight = 102;

    // The table belongs to the list's view, which outlives this controller's use of it.
    explicit MiniFuturesController(ui::TableView* tableView);
    ~MiniFuturesController();

    // The delegate is a view controller, held weakly.
    void setDelegate(MiniFuturesControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }
    MiniFuturesHeaderView* headerView() const { return headerView_.get(); }

private:
    MiniFuturesControllerDelegate* delegate() const { return delegateGuard_ ? delegate_ : nullptr; }

    ui::TableView* tableView_;
    std::unique_ptr<MiniFuturesHeaderView> headerView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    MiniFuturesControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

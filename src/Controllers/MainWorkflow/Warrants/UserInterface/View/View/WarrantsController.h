#pragma once

#include <QPointer>

#include <memory>

class WarrantsControllerDelegate;
class WarrantsHeaderView;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the warrants list's table from the data source's storage: warrant rows 49 high under
// one section header whose height is measured on a header view of this controller's own: 62 for
// the filter bar (none on the top-warrants list) plus 40 for the column titles (none until rows
// are there). A tap clears the selection and hands the row's warrant to the delegate; a scroll
// to within two screens of the end asks the delegate for the next page, never while the table has
// no section. Only the rows that show have cells.
class WarrantsController
{
public:
    static constexpr double kRowHeight = 49;
    static constexpr double kFilterHeight = 62;
    static constexpr double kColumnsHeight = 40;

    // The table belongs to the list's view, which outlives this controller's use of it.
    explicit WarrantsController(ui::TableView* tableView);
    ~WarrantsController();

    // The delegate is a view controller, held weakly.
    void setDelegate(WarrantsControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }
    WarrantsHeaderView* headerView() const { return headerView_.get(); }

private:
    WarrantsControllerDelegate* delegate() const { return delegateGuard_ ? delegate_ : nullptr; }

    ui::TableView* tableView_;
    std::unique_ptr<WarrantsHeaderView> headerView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    WarrantsControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

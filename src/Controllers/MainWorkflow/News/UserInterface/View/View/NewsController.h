#pragma once

#include <QPointer>

#include <memory>

class NewsControllerDelegate;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the news list's table from the data source's storage: news rows 66 high. A tap clears
// the selection and hands the row's item to the delegate; the last row coming into view asks the
// delegate for the next page. Only the rows that show have cells.
class NewsController
{
public:
    static constexpr double kRowHeight = 66;

    // The table belongs to the list's view, which outlives this controller's use of it.
    explicit NewsController(ui::TableView* tableView);
    ~NewsController();

    // The delegate is a view controller, held weakly.
    void setDelegate(NewsControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    NewsControllerDelegate* delegate() const { return delegateGuard_ ? delegate_ : nullptr; }

    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    NewsControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

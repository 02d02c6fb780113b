#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class MostActiveControllerDelegate;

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
    static constexpr double kRowHeight = 52;
    static constexpr double kHeaderHeight = 40;

    explicit MostActiveController(ui::TableView* tableView);
    ~MostActiveController();

    // The delegate is a view controller, held weakly.
    void setDelegate(MostActiveControllerDelegate* delegate, QObject* guard);

    void setup(std::shared_ptr<ui::MemoryStorage> storage);
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    MostActiveControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

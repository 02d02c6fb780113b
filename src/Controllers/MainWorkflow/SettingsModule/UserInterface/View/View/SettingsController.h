#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class SettingsControllerDelegate;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Drives the settings table from the data source's storage: the rows' cells and fixed heights,
// headers measured for the table's width, and taps (each clears its selection; the note that
// notifications are off asks the delegate to open the notification settings).
class SettingsController
{
public:
    static constexpr qreal kMinimumHeaderHeight = 42;

    // The table belongs to the screen's view, which outlives this controller's use of it.
    explicit SettingsController(ui::TableView* tableView);
    ~SettingsController();

    // The delegate is a view controller, held weakly.
    void setDelegate(SettingsControllerDelegate* delegate, QObject* guard);
    void setup(std::shared_ptr<ui::MemoryStorage> storage);

    // A header's height: its name in the brand font (bold, 12) wrapped at the width less 52, at
    // least 42.
    static qreal headerHeight(const std::optional<QString>& name, qreal tableWidth);

    ui::TableView* tableView() const { return tableView_; }
    ui::TableViewManager* manager() const { return manager_.get(); }

private:
    ui::TableView* tableView_;
    std::unique_ptr<ui::TableViewManager> manager_;
    SettingsControllerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
};

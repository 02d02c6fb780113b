#pragma once

#include <memory>

class DisclaimersControllerDelegate;

namespace ui {
class MemoryStorage;
class TableView;
class TableViewManager;
} // namespace ui

// Binds the list's table to its storage: the row cell, the 64-point rows and the taps, which
// leave no selection and go to the delegate.
class DisclaimersController
{
public:
    // The table is not owned (the content view owns it).
    explicit DisclaimersController(ui::TableView* tableView);
    ~DisclaimersController();

    // Held weakly: the delegate (the presenter) is owned by the view controller, which owns this.
    std::weak_ptr<DisclaimersControllerDelegate> delegate;

    ui::TableView* tableView() const;
    void setup(std::shared_ptr<ui::MemoryStorage> storage);

private:
    std::unique_ptr<ui::TableViewManager> manager_;
};

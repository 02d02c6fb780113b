#pragma once

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugItem.h"
#include "Library/BaseModule/BaseVC.h"

#include <memory>

class AssemblyFactory;
class DebugTable;
class ServiceFactory;

namespace ui {
class TableView;
}

// The developer menu: one row per DebugItem, titled with its case name. A tap builds the row's
// module on its own, outside the application's navigation, and pushes it on the menu's navigation
// controller or presents it from the menu; "watchlistLoading" shows nothing and writes the loaded
// watchlist (or the error) to standard output. The application opens the menu nowhere.
//
// The factories are not owned: the composition keeps them for the life of the process.
class DebugVC : public BaseVC
{
    Q_OBJECT

public:
    DebugVC(ServiceFactory* serviceFactory, AssemblyFactory* assemblyFactory);
    ~DebugVC() override;

    ServiceFactory* serviceFactory() const { return serviceFactory_; }
    AssemblyFactory* assemblyFactory() const { return assemblyFactory_; }
    // Null until the view has loaded.
    ui::TableView* tableView() const;

    // Builds and shows the module of the row; a row outside the items does nothing, and so does a
    // row that pushes while the menu is in no navigation controller.
    void openItem(int row);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void pushItem(DebugItem item);
    void presentItem(DebugItem item);
    void loadWatchlist();

    ServiceFactory* serviceFactory_;
    AssemblyFactory* assemblyFactory_;
    std::unique_ptr<DebugTable> table_;
};

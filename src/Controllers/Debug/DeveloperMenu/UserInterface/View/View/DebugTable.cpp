#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugTable.h"

#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"

#include <QWidget>

DebugTable::DebugTable(QWidget* view)
    : tableView_(new ui::TableView(ui::TableView::Style::grouped, view))
    , manager_(std::make_unique<ui::TableViewManager>(tableView_))
    , storage_(std::make_shared<ui::MemoryStorage>())
{
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::singleLine);
    tableView_->setSeparatorColor(Qt::black);
    tableView_->setShowsVerticalScrollIndicator(false);
    ui::Layout::pinEdges(tableView_, view);
    manager_->setStorage(storage_);
}

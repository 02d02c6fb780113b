#pragma once

#include "Platform/Widgets/IndexPath.h"

namespace ui {

class TableView;
class TableViewCell;

// Where a TableView takes its rows from. cellForRow() normally dequeues a registered cell from
// the table and binds the row's data to it.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView& table) = 0;
    virtual int numberOfRows(TableView& table, int section) = 0;
    virtual TableViewCell* cellForRow(TableView& table, const IndexPath& indexPath) = 0;
};

} // namespace ui

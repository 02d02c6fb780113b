#pragma once

#include "Platform/Widgets/IndexPath.h"

#include <memory>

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
    // What the row shows (its view model), so that a row keeps what the user did to it (its
    // swipe buttons open) when it is bound again, moves or other rows change: two rows are the
    // same row while their identities are the same object, and a row whose identity is gone has
    // left the list. None (the default): rows are not told apart, and every change of rows closes
    // an open row.
    virtual std::shared_ptr<const void> rowIdentity(TableView&, const IndexPath&) { return nullptr; }
};

} // namespace ui

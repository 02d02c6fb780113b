/*
 * Default row heights: the exact one is the table's own, and the estimate reuses it unless it is
 * negative.
 */
#include "Platform/Widgets/TableViewDelegate.h"

#include "Platform/Widgets/TableView.h"

namespace ui {

qreal TableViewDelegate::heightForRow(TableView& table, const IndexPath&)
{
    return table.rowHeight();
}

qreal TableViewDelegate::estimatedHeightForRow(TableView& table, const IndexPath& indexPath)
{
    const qreal exact = heightForRow(table, indexPath);
    return exact >= 0 ? exact : table.estimatedRowHeight();
}

} // namespace ui

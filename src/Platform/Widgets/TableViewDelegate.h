#pragma once

#include "Platform/Widgets/IndexPath.h"

#include <QtGlobal>

namespace ui {

class TableView;
class TableViewCell;
class TableViewHeaderFooterView;

// Heights, section views and events of a TableView; every operation has a default.
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    // The exact height of a row, asked only when the row is about to show. Answer
    // TableView::automaticDimension to let the bound cell measure itself for the table's width.
    virtual qreal heightForRow(TableView& table, const IndexPath& indexPath);
    // A cheap guess for rows that have not shown yet; the scroll range is built from it.
    virtual qreal estimatedHeightForRow(TableView& table, const IndexPath& indexPath);

    virtual qreal heightForHeader(TableView&, int) { return 0; }
    virtual TableViewHeaderFooterView* viewForHeader(TableView&, int) { return nullptr; }
    virtual qreal heightForFooter(TableView&, int) { return 0; }
    virtual TableViewHeaderFooterView* viewForFooter(TableView&, int) { return nullptr; }

    virtual void didSelectRow(TableView&, const IndexPath&) { }
    virtual void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) { }
    virtual void didScroll(TableView&) { }
};

} // namespace ui

#pragma once

#include <QString>
#include <Qt>

#include <functional>
#include <memory>

class HairlineView;
class QWidget;
class WarrantsFilterView;

namespace ui {
class Label;
}

// The pieces the warrant and mini-future rows and list headers are made of, placed on the
// columns of listColumnOffsets() (read when a piece is made). Each is made as a shown child of
// the given view.

// The text size of the rows: 10 points on the 1136-pixel screen class, 11 on every other.
double listRowFontSize();

// A value of a row: brand light at listRowFontSize(), its right edge on the column's offset from
// the content view's right, centred vertically.
ui::Label* makeListValueLabel(QWidget* contentView, int column, const QString& colorHex, Qt::Alignment alignment);

// The name of a row (#141e55, brand light at listRowFontSize()): 16 points from the left, its
// right edge 8 points before the strike label, centred vertically; it has no width of its own.
ui::Label* makeListNameLabel(QWidget* contentView, ui::Label* strikeLabel);

// The row's bottom line (#e9e9e9): the screen's width less 32, centred, on the bottom.
HairlineView* makeListRowSeparator(QWidget* contentView);

// A column title: black brand light 10 on every screen, its bottom 7 points above the view's
// bottom, its right edge on the column's offset.
ui::Label* makeListColumnTitle(QWidget* view, int column, const QString& text, Qt::Alignment alignment);

// The grey line under the column titles (#9b9b9b), 16 points in from both sides, on the bottom.
HairlineView* makeListColumnsSeparator(QWidget* view);

// The filter bar of a list header: white, 16 points below the content view's top, 46 high, 16 in
// from both sides.
WarrantsFilterView* makeListFilterView(QWidget* contentView);

// Sets the filter bar's actions: the filter button and the filter text ask the header's view
// model (found afresh at each tap, none once it is gone) to open the filter, the reset button to
// reset it (each through the button's loading run).
template<typename ViewModel>
void setListFilterActions(WarrantsFilterView* filterView, std::function<std::shared_ptr<ViewModel>()> viewModel)
{
    setListFilterActions(
        filterView,
        [viewModel] {
            if (const auto model = viewModel()) {
                model->filtersSelected();
            }
        },
        [viewModel] {
            if (const auto model = viewModel()) {
                model->resetFilters();
            }
        });
}
void setListFilterActions(WarrantsFilterView* filterView, const std::function<void()>& select,
                          const std::function<void()>& reset);

// Places the column titles' view: 24 high on the content view's left, right and bottom.
void placeListColumnsHeader(QWidget* columnsHeaderView, QWidget* contentView);

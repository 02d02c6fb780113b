/*
 * Creates the table on first request and places it at the first layout, together with the band's
 * label and badge.
 */
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsView.h"

#include "Platform/Widgets/TableView.h"

namespace {

// The strike badge runs from W-55 to W-16 on a band W wide: 55 - 16 = 39.
constexpr qreal kStrikeWidth = 39;

} // namespace

WarrantDetailsView::WarrantDetailsView()
    : BandedDetailsView(kStrikeWidth, true)
{
}

ui::TableView* WarrantDetailsView::tableView()
{
    // Later calls return the same table, which this view owns as its Qt parent.
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(Qt::white);
        tableView_->show();
    }
    return tableView_;
}

void WarrantDetailsView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    if (placeIfNeeded(tableView(), safeAreaInsets)) {
        // The badges keep their places from the start, shown or not.
        previousProductLabel();
        strikeTypeView();
    }
}

/*
 * Builds a form page's root view and its table in two stages. The constructor sizes the view to
 * the screen and makes the table at once with a fixed frame; makeConstraintsIfNeeded() later
 * replaces that frame with constraints, once the bottom safe-area inset is known. Both stages read
 * the same Geometry.
 */
#include "Library/UI/ReusableViews/View/GroupedFormView.h"

#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QPalette>

#include <algorithm>

using ui::Layout;
using ui::LayoutAttribute;

GroupedFormView::GroupedFormView(Geometry geometry, QWidget* parent)
    : QWidget(parent)
    , geometry_(std::move(geometry))
    , tap_(new ui::TapGestureRecognizer(this))
{
    // Must come before tableView(), which works out the table's frame from this width and height.
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    connect(tap_, &ui::TapGestureRecognizer::recognized, this, [this] { ui::KeyboardObserver::endEditing(this); });
    tableView();
}

ui::TableView* GroupedFormView::tableView()
{
    if (!tableView_) {
        tableView_ = new ui::TableView(ui::TableView::Style::grouped, this);
        tableView_->setShowsVerticalScrollIndicator(false);
        tableView_->setTableHeaderView(new QWidget(), 0.1);
        tableView_->setBackgroundColor(Qt::white);
        // All-zero margins count as null here, so the table then keeps its own default inset.
        if (!geometry_.contentInset.isNull()) {
            tableView_->setContentInset(geometry_.contentInset);
        }
        // With a width of 375 and a sideInset of 16 the table starts at x 16 and is 343 wide; a
        // view too small gives 0, not a negative size.
        tableView_->setGeometry(geometry_.sideInset, 0, std::max(0, width() - 2 * geometry_.sideInset),
                                std::max(0, height() - geometry_.bottomBar));
    }
    return tableView_;
}

void GroupedFormView::makeConstraintsIfNeeded(int bottomSafeAreaInset)
{
    if (!firstLayout_) {
        return;
    }
    // Cleared for good: a later call with another inset changes nothing.
    firstLayout_ = false;
    const int side = geometry_.sideInset;
    Layout::equal(tableView(), LayoutAttribute::left, this, LayoutAttribute::left, side);
    Layout::equal(tableView(), LayoutAttribute::right, this, LayoutAttribute::right, -side);
    Layout::equal(tableView(), LayoutAttribute::top, this, LayoutAttribute::top);
    // Offsets run downwards, so a bottomBar of 49 and an inset of 34 give -83, which ends the
    // table 83 points above the bottom.
    Layout::equal(tableView(), LayoutAttribute::bottom, this, LayoutAttribute::bottom,
                  -(geometry_.bottomBar + bottomSafeAreaInset));
    if (geometry_.laidOutContentInset) {
        tableView()->setContentInset(*geometry_.laidOutContentInset);
    }
}

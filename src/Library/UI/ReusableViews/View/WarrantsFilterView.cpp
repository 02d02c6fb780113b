/*
 * A filter bar with two states: one wide filter button when no filter text is set, or the text
 * with a reset button beside it. refresh() switches between them according to
 * filtersAttributedString, so it has to be called after that value changes. The buttons are made
 * on first use and then only shown or hidden.
 */
#include "Library/UI/ReusableViews/View/WarrantsFilterView.h"

#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <L10n.h>

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {
constexpr qreal kResetButtonWidth = 168;
constexpr qreal kResetButtonGap = 10;
} // namespace

WarrantsFilterView::WarrantsFilterView(QWidget* parent)
    : QWidget(parent)
{
    // Makes all three buttons and sets the starting state.
    refresh();
    filterButton()->setTitleText(L10n::warrantsFilterButtonTitle().toUpper());
    resetButton()->setTitleText(L10n::warrantsResetButtonTitle().toUpper());
}

WarrantsFilterButton* WarrantsFilterView::filterButton()
{
    if (!filterButton_) {
        filterButton_ = new WarrantsFilterButton(this);
        Layout::pinEdges(filterButton_, this);
    }
    return filterButton_;
}

ProgressButton* WarrantsFilterView::currentFiltersButton()
{
    if (!currentFiltersButton_) {
        currentFiltersButton_ = new ProgressButton(this);
        // The text is cut short at the tail on its one line.
        currentFiltersButton_->titleLabel();
        // The block holds a weak pointer, so it does nothing once the bar is gone. filtersAction
        // is looked up at the tap and may therefore be set or replaced later.
        QPointer<WarrantsFilterView> weakSelf(this);
        currentFiltersButton_->setActionBlock([weakSelf] {
            if (weakSelf && weakSelf->filtersAction) {
                weakSelf->filtersAction();
            }
        });
        Layout::equal(currentFiltersButton_, A::left, this, A::left);
        Layout::equal(currentFiltersButton_, A::top, this, A::top);
        Layout::equal(currentFiltersButton_, A::bottom, this, A::bottom);
        // Makes the reset button if needed. In a bar 343 wide the text gets 343 - 168 - 10 = 165
        // points.
        Layout::equal(currentFiltersButton_, A::right, resetButton(), A::left, -kResetButtonGap);
    }
    return currentFiltersButton_;
}

WarrantsFilterButton* WarrantsFilterView::resetButton()
{
    if (!resetButton_) {
        resetButton_ = new WarrantsFilterButton(this);
        Layout::equal(resetButton_, A::width, kResetButtonWidth);
        Layout::equal(resetButton_, A::right, this, A::right);
        Layout::equal(resetButton_, A::top, this, A::top);
        Layout::equal(resetButton_, A::bottom, this, A::bottom);
    }
    return resetButton_;
}

void WarrantsFilterView::refresh()
{
    currentFiltersButton()->setAttributedTitle(filtersAttributedString);
    // Tests for presence, not length: a string that is set but empty still counts as text.
    const bool hasText = filtersAttributedString.has_value();
    filterButton()->setVisible(!hasText);
    currentFiltersButton()->setVisible(hasText);
    resetButton()->setVisible(hasText);
}

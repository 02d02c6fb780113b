#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/CategoryCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterCardCell.h"

#include <memory>
#include <vector>

class HairlineView;
class TitleSwitchView;

// The warrants filter's category row: on the card titled "Category", a line, then one row per
// category (its title and a switch, 51 high) with a line under each. Every binding rebuilds the
// rows from the view model; flipping a switch changes that category in the view model.
class CategoryCell : public FilterCardCell
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 51;

    explicit CategoryCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<CategoryCellViewModel>& viewModel);

    // The row's height for the rows of the last binding: the title's height at the screen's width less
    // 16, the gaps around the line, 51 points and one pixel per category, and the card's margin.
    qreal cellHeight() const;

    const std::vector<TitleSwitchView*>& categoriesViews() const { return categoriesViews_; }
    HairlineView* separatorView() const { return separatorView_; }

private:
    std::weak_ptr<CategoryCellViewModel> viewModel_;
    std::vector<TitleSwitchView*> categoriesViews_;
    std::vector<HairlineView*> rowSeparators_;
    HairlineView* separatorView_ = nullptr;
};

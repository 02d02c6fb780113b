#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCellViewModel.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class WarrantsFilterButton;

// The filter's all-warrants row: one wide button, 46 high, with the look of the filter cards. An
// accepted tap reaches the delegate of the view model bound now; nothing happens without one.
class WarrantsFilterButtonCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    explicit WarrantsFilterButtonCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WarrantsFilterButtonCellViewModel>& viewModel);

    WarrantsFilterButton* filterButton() const { return filterButton_; }

private:
    std::weak_ptr<WarrantsFilterButtonCellViewModel> viewModel_;
    WarrantsFilterButton* filterButton_ = nullptr;
};

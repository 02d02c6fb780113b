#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterButtonRowCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCellViewModel.h"

#include <memory>

// The filter's all-warrants row. An accepted tap reaches the delegate of the view model bound
// now; nothing happens without one.
class WarrantsFilterButtonCell : public FilterButtonRowCell
{
    Q_OBJECT

public:
    explicit WarrantsFilterButtonCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<WarrantsFilterButtonCellViewModel>& viewModel);

protected:
    void buttonTapped() override;

private:
    std::weak_ptr<WarrantsFilterButtonCellViewModel> viewModel_;
};

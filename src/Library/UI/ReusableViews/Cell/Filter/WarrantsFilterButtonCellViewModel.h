#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>

// The all-warrants row: the button's title; the delegate, held weakly, hears the taps.
class WarrantsFilterButtonCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;

    std::weak_ptr<WarrantsFilterButtonCellViewModelDelegate> delegate;
};

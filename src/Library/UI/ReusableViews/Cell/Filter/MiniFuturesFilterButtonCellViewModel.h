#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>

// The "All mini futures" row: the button's title; the delegate, held weakly, hears the taps.
class MiniFuturesFilterButtonCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;

    std::weak_ptr<MiniFuturesFilterButtonCellViewModelDelegate> delegate;
};

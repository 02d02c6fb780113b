#pragma once

#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>

// A row with one wide filled button; the item is the button's title. The delegate, held weakly,
// receives the taps.
class ButtonCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;

    std::weak_ptr<ButtonCellViewModelDelegate> delegate;
};

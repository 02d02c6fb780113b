#pragma once

#include "Library/Constants/More.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

// One row of the menu; the item is the screen it opens.
class MoreCellViewModel : public ui::BaseViewModel<K::More::Module>
{
public:
    using BaseViewModel::BaseViewModel;
};

#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// One document's row; the item is its title.
class DisclaimersCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;
};

#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// A plain text row of the developer menu and the log screens; the item is its text.
class DebugCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;
};

#pragma once

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// The text of an empty section's placeholder row.
class PlaceholderCellViewModel : public ui::BaseViewModel<QString>
{
public:
    using BaseViewModel::BaseViewModel;
};

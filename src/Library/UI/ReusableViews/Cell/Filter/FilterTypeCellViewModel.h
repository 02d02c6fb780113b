#pragma once

#include "Library/Constants/ProductEnumerations.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <optional>

// The call-or-put row: the chosen side, none for both.
class FilterTypeCellViewModel : public ui::BaseViewModel<std::optional<K::StrikeType>>
{
public:
    using BaseViewModel::BaseViewModel;
};

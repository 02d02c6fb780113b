#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <optional>

// The mini-futures filter's direction row: long or short, none for both.
class MiniFuturesFilterTypeCellViewModel : public ui::BaseViewModel<std::optional<MiniFutureDomainModel::StrikeType>>
{
public:
    using BaseViewModel::BaseViewModel;
};

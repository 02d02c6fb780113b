#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

// One row of the warrants list: the warrant as loaded.
class WarrantsCellViewModel : public ui::BaseViewModel<WarrantDomainModel>
{
public:
    using BaseViewModel::BaseViewModel;
};

#pragma once

#include "PriceTileViewModel.h"

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"

// The tile of one fund in a fund list.
class FundCollectionCellViewModel : public PriceTileViewModel<FundDomainModel>
{
public:
    using PriceTileViewModel::PriceTileViewModel;
};

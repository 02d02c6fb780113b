#pragma once

#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/PriceTileViewModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"

// The tile of one share in a share list.
class UnderlyingCollectionCellViewModel : public PriceTileViewModel<UnderlyingDomainModel>
{
public:
    using PriceTileViewModel::PriceTileViewModel;
};

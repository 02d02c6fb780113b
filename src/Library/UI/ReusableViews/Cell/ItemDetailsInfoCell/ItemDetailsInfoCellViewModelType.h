#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <variant>

// The product shown by the price summary of a detail page, one record by value; the alternatives in
// this order are the cases fund, underlying (a share), warrant and miniFuture.
using ItemDetailsInfoCellViewModelType
    = std::variant<FundDomainModel, UnderlyingDomainModel, WarrantDomainModel, MiniFutureDomainModel>;

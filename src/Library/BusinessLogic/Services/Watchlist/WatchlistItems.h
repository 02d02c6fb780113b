/*
 * Holds the decoded watchlist as one vector per product kind.
 * WatchlistContentServiceImpl::parseSections() fills the sections by member name, and
 * sortSections() can then order each one by title.
 */
#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <vector>

// The user's watchlist: its nine product sections.
struct WatchlistItems {
    std::vector<WarrantDomainModel> warrants;
    std::vector<UnderlyingDomainModel> underlyings;
    std::vector<FundDomainModel> etf;
    // Filled from "MutualFunds", and etf from "Etfs". Both have the same type, so the compiler
    // would not notice a swap.
    std::vector<FundDomainModel> mf;
    std::vector<IndexDomainModel> indices;
    std::vector<CurrencyPairDomainModel> currencyPairs;
    std::vector<PreciousMetalDomainModel> preciousMetals;
    std::vector<MiniFutureDomainModel> miniFutures;
    // A title may be absent here; sorting then treats it as empty text.
    std::vector<CryptoDetailsDTO> cryptos;
};

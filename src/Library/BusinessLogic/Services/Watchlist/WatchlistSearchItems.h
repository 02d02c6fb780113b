#pragma once

#include "Library/BusinessLogic/Models/Products/ProductListItemDomainModel.h"

#include <vector>

// The products a user can search for and add to the watchlist, in the watchlist's nine sections.
struct WatchlistSearchItems {
    std::vector<ProductListItemDomainModel> warrants;
    std::vector<ProductListItemDomainModel> underlyings;
    std::vector<ProductListItemDomainModel> etf;
    std::vector<ProductListItemDomainModel> mf;
    std::vector<ProductListItemDomainModel> indices;
    std::vector<ProductListItemDomainModel> currencyPairs;
    std::vector<ProductListItemDomainModel> preciousMetals;
    std::vector<ProductListItemDomainModel> miniFutures;
    std::vector<ProductListItemDomainModel> cryptos;
};

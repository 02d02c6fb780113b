#pragma once

#include "Library/Constants/StockDetails.h"

// What the share list's data source asks of its presenter: whole reloads of either presentation
// and the opening of a product's details.
class UnderlyingsListDataSourceDelegate
{
public:
    virtual ~UnderlyingsListDataSourceDelegate() = default;

    virtual void reloadCollectionView() = 0;
    virtual void reloadTableView() = 0;
    virtual void openDetails(const K::StockDetails::ModuleType& moduleType) = 0;
};

#pragma once

#include "Library/Constants/Pairs.h"

// What a page of pairs' data source asks of its presenter.
class PairsDataSourceDelegate
{
public:
    virtual ~PairsDataSourceDelegate() = default;

    // The user chose another currency tab.
    virtual void currencyChanged(K::Pairs::Currency currency) = 0;
    virtual void reloadTableView() = 0;
};

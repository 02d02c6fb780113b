#pragma once

// What the fund list's data source asks of its presenter: whole reloads of either presentation.
class FundsListDataSourceDelegate
{
public:
    virtual ~FundsListDataSourceDelegate() = default;

    virtual void reloadCollectionView() = 0;
    virtual void reloadTableView() = 0;
};

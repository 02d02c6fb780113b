#pragma once

// What the most-traded warrants' data source asks of its presenter.
class MostActiveDataSourceDelegate
{
public:
    virtual ~MostActiveDataSourceDelegate() = default;

    // The rows were replaced: the table reloads.
    virtual void reloadData() = 0;
};

#pragma once

// What the indices page's data source asks of its presenter.
class InternationalMarketsDataSourceDelegate
{
public:
    virtual ~InternationalMarketsDataSourceDelegate() = default;

    // Binds every shown row again (the colour range widened).
    virtual void reloadData() = 0;
    // Gives the shown header the storage's header model, without a reload.
    virtual void refreshHeader() = 0;
};

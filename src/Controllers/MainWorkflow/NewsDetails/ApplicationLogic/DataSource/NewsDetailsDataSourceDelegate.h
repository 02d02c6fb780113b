#pragma once

// What the news page's data source could tell its presenter; the one row asks for nothing.
class NewsDetailsDataSourceDelegate
{
public:
    virtual ~NewsDetailsDataSourceDelegate() = default;
};

#pragma once

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistSection.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// The five texts of a watchlist section's header.
struct WatchlistHeaderItem {
    QString title;
    QString firstAttributeTitle;
    QString secondAttributeTitle;
    QString thirdAttributeTitle;
    QString fourthAttributeTitle;

    friend bool operator==(const WatchlistHeaderItem&, const WatchlistHeaderItem&) = default;
};

// The header of one watchlist section: the kind's name and the titles of the row's columns.
class WatchlistHeaderViewModel : public ui::BaseViewModel<WatchlistHeaderItem>
{
public:
    using BaseViewModel::BaseViewModel;

    // The localized texts of a section, read afresh: the name and the first three column titles in
    // capitals, the change title as localized. Indices have no bid or ask titles; pairs, metals
    // and cryptocurrencies show high and low.
    static WatchlistHeaderItem texts(WatchlistSection section);
};

#pragma once

// The fixed sections of both watchlist tables (the watchlist and the search results), one per
// product kind, by index.
enum class WatchlistSection {
    underlying = 0,
    etf = 1,
    mf = 2,
    warrant = 3,
    miniFuture = 4,
    index = 5,
    currencyPair = 6,
    preciousMetal = 7,
    crypto = 8,
};

inline constexpr int kWatchlistSectionCount = 9;

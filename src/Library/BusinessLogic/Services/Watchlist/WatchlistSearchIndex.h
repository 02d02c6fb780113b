#pragma once

#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchItems.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// The product list of the watchlist's search, each of its nine lists sorted by title, with every
// searched field (title, valor, ticker, ISIN) lowercased without a locale and in composed form
// once, when the list arrives; a keystroke then only searches. Titles sort by their code points in
// that form, stably (an absent title as the empty text).
//
// A search text matches each list on its own, in up to four passes: the items whose title holds
// the text, else those whose valor does, else the ticker, else the ISIN; the first pass that finds
// any item gives the list's result, in sorted order. An absent field matches nothing. The empty
// text gives every list whole.
class WatchlistSearchIndex
{
public:
    WatchlistSearchIndex() = default;
    explicit WatchlistSearchIndex(WatchlistSearchItems items);

    // The lists, sorted.
    const WatchlistSearchItems& items() const { return items_; }
    WatchlistSearchItems filter(const QString& text) const;

    // The nine lists in the record's order: warrants, underlyings, etf, mf, indices,
    // currencyPairs, preciousMetals, miniFutures, cryptos.
    static std::array<std::vector<ProductListItemDomainModel>*, 9> lists(WatchlistSearchItems& items);
    static std::array<const std::vector<ProductListItemDomainModel>*, 9> lists(const WatchlistSearchItems& items);

private:
    // One field of every item of a list in its searched form, joined with a separator; item i
    // starts at starts[i] and ends before the next item's start less the separator.
    struct Field {
        QString joined;
        std::vector<qsizetype> starts;
    };
    // The fields in the order of the passes: title, valor, ticker, ISIN.
    using ListFields = std::array<Field, 4>;

    static std::vector<std::size_t> matches(const Field& field, const QString& needle);

    WatchlistSearchItems items_;
    std::array<ListFields, 9> fields_;
};

/*
 * Prepares the product lists for text search and answers queries from them. On construction each
 * list is sorted by title key, and for each of four fields the products' keys are joined into one
 * long string with their start offsets beside it. A query searches those strings and turns a hit's
 * offset back into a position in the sorted list, so the joined fields and the lists must keep the
 * same order.
 */
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistSearchIndex.h"

#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

namespace {

// Above every code point: no lowered text holds it.
constexpr char32_t kSeparator = 0x110000;

// Stored texts and the query both pass through here, so they are compared in the same form.
std::u32string searchForm(const QString& text)
{
    const QList<uint> key = ProductSorting::titleKey(text);
    return std::u32string(key.begin(), key.end());
}

// A missing text becomes an empty one, which still takes its own place in the joined field.
std::u32string searchForm(const std::optional<QString>& text)
{
    return text ? searchForm(*text) : std::u32string();
}

} // namespace

// The const overload below and fields_ rely on the same positions, so the order has to change in
// both overloads together.
std::array<std::vector<ProductListItemDomainModel>*, 9> WatchlistSearchIndex::lists(WatchlistSearchItems& items)
{
    return { &items.warrants,      &items.underlyings,    &items.etf,         &items.mf,     &items.indices,
             &items.currencyPairs, &items.preciousMetals, &items.miniFutures, &items.cryptos };
}

std::array<const std::vector<ProductListItemDomainModel>*, 9>
WatchlistSearchIndex::lists(const WatchlistSearchItems& items)
{
    return { &items.warrants,      &items.underlyings,    &items.etf,         &items.mf,     &items.indices,
             &items.currencyPairs, &items.preciousMetals, &items.miniFutures, &items.cryptos };
}

WatchlistSearchIndex::WatchlistSearchIndex(WatchlistSearchItems items)
    : items_(std::move(items))
{
    const auto all = lists(items_);
    for (std::size_t list = 0; list < all.size(); ++list) {
        std::vector<ProductListItemDomainModel>& products = *all[list];
        std::vector<std::u32string> titles;
        titles.reserve(products.size());
        for (const ProductListItemDomainModel& product : products) {
            titles.push_back(searchForm(product.title));
        }
        // Positions are sorted instead of products, so each title key is made once: keys b, a, c
        // give the order 1, 0, 2. Products with equal keys keep the order they came in.
        std::vector<std::size_t> order(products.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&titles](std::size_t a, std::size_t b) { return titles[a] < titles[b]; });
        std::vector<ProductListItemDomainModel> sorted;
        sorted.reserve(products.size());
        ListFields& fields = fields_[list];
        for (Field& field : fields) {
            field.starts.reserve(products.size());
        }
        // The separator follows an empty text too, so each product has a distinct start. Texts ab,
        // empty and cd give the starts 0, 3 and 4.
        const auto add = [](Field& field, const std::u32string& text) {
            field.starts.push_back(field.joined.size());
            field.joined += text;
            field.joined += kSeparator;
        };
        for (std::size_t index : order) {
            ProductListItemDomainModel& product = products[index];
            add(fields[0], titles[index]);
            add(fields[1], searchForm(product.valor));
            add(fields[2], searchForm(product.ticker));
            add(fields[3], searchForm(product.isin));
            // Moved out last, after its other fields have been read above.
            sorted.push_back(std::move(product));
        }
        products = std::move(sorted);
    }
}

// Positions come out ascending, which keeps the results of filter in sorted order.
std::vector<std::size_t> WatchlistSearchIndex::matches(const Field& field, const std::u32string& needle)
{
    std::vector<std::size_t> result;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    auto from = field.joined.begin();
    while (true) {
        const auto found = std::search(from, field.joined.end(), searcher);
        if (found == field.joined.end()) {
            break;
        }
        const auto offset = std::size_t(found - field.joined.begin());
        // The last start not beyond the hit names the product: with starts 0, 3 and 4, a hit at
        // offset 5 gives the end, so the position is 3 - 1 = 2.
        const auto next = std::upper_bound(field.starts.begin(), field.starts.end(), offset);
        result.push_back(std::size_t(next - field.starts.begin()) - 1);
        // One match per item: go on at the next item.
        from = next == field.starts.end() ? field.joined.end() : field.joined.begin() + std::ptrdiff_t(*next);
    }
    return result;
}

WatchlistSearchItems WatchlistSearchIndex::filter(const QString& text) const
{
    if (text.isEmpty()) {
        return items_;
    }
    const std::u32string needle = searchForm(text);
    WatchlistSearchItems result;
    const auto source = lists(items_);
    const auto target = lists(result);
    for (std::size_t list = 0; list < source.size(); ++list) {
        // Title, valor, ticker and isin are tried in turn, and the first with a hit decides alone
        // for this list. If one title and three tickers match, only the title's product is
        // returned; another list may still be decided by its tickers.
        for (const Field& field : fields_[list]) {
            const std::vector<std::size_t> found = matches(field, needle);
            if (found.empty()) {
                continue;
            }
            target[list]->reserve(found.size());
            for (std::size_t index : found) {
                target[list]->push_back((*source[list])[index]);
            }
            break;
        }
    }
    return result;
}

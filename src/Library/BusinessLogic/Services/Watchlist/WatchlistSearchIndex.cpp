/*
 * Keeps nine product lists sorted by title and answers text searches over them. The constructor
 * sorts each list and joins each searched field of its products into one long string, noting where
 * every item starts. filter() searches these strings through matches(), which turns a character
 * position back into an item number, and copies the products found. Item n of a field belongs to
 * product n of the sorted list, so neither may be reordered without the other.
 */
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchIndex.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// Between the items of a field; a match that reaches it is none.
const QChar kSeparator(0xFFFF);

// The form in which fields are searched and titles sorted: lowercased by the Unicode tables alone
// (no locale), canonically composed (ProductSorting::titleKey is its code points).
QString searchForm(const QString& text)
{
    return text.toLower().normalized(QString::NormalizationForm_C);
}

// An absent value still yields a text, so the product keeps its slot in the joined field and the
// item numbers stay in step.
QString searchForm(const std::optional<QString>& text)
{
    return text ? searchForm(*text) : QString();
}

} // namespace

// The position in this array is also the list's position in fields_. Both overloads must keep the
// same order, because filter() pairs a source from one with a target from the other.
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
    // Taken from the member, not from the parameter, which has already been moved from.
    const auto all = lists(items_);
    for (std::size_t list = 0; list < all.size(); ++list) {
        std::vector<ProductListItemDomainModel>& products = *all[list];
        std::vector<QString> titles;
        std::vector<QList<uint>> keys;
        titles.reserve(products.size());
        keys.reserve(products.size());
        for (const ProductListItemDomainModel& product : products) {
            titles.push_back(searchForm(product.title));
            // Code points, not UTF-16 units: surrogates would place characters above U+FFFF before
            // those from U+E000 to U+FFFF.
            keys.push_back(titles.back().toUcs4());
        }
        std::vector<std::size_t> order(products.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        // Sorts positions instead of products, so titles and keys can still be looked up by the
        // original index. Equal titles keep their order.
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<ProductListItemDomainModel> sorted;
        sorted.reserve(products.size());
        ListFields& fields = fields_[list];
        for (Field& field : fields) {
            field.starts.reserve(products.size());
        }
        const auto add = [](Field& field, const QString& text) {
            // The start is noted before the text is added. Titles "abb" and "ubs" give the starts
            // 0 and 4 and a joined text of 8 characters, separators included.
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
            // Moved only after its fields have been read.
            sorted.push_back(std::move(product));
        }
        products = std::move(sorted);
    }
}

std::vector<std::size_t> WatchlistSearchIndex::matches(const Field& field, const QString& needle)
{
    std::vector<std::size_t> result;
    qsizetype from = 0;
    while (true) {
        const qsizetype found = field.joined.indexOf(needle, from);
        if (found < 0) {
            break;
        }
        // The first start beyond the hit belongs to the next item, so the hit lies in the one
        // before. With "abb" and "ubs", the needle "bs" is found at 5; no start is greater,
        // itemEnd is 8 - 1 = 7, the match ends at 7 and fits, and the item number is 2 - 1 = 1.
        const auto next = std::upper_bound(field.starts.begin(), field.starts.end(), found);
        const qsizetype itemEnd = (next == field.starts.end() ? field.joined.size() : *next) - 1;
        if (found + needle.size() > itemEnd) {
            // Across the separator (a needle holding the separator's character): not a match.
            from = found + 1;
            continue;
        }
        result.push_back(std::size_t(next - field.starts.begin()) - 1);
        // One match per item: go on at the next item.
        from = itemEnd + 1;
    }
    return result;
}

WatchlistSearchItems WatchlistSearchIndex::filter(const QString& text) const
{
    // An empty text selects everything: a copy of all lists, already in title order.
    if (text.isEmpty()) {
        return items_;
    }
    const QString needle = searchForm(text);
    WatchlistSearchItems result;
    const auto source = lists(items_);
    const auto target = lists(result);
    for (std::size_t list = 0; list < source.size(); ++list) {
        // Fields are tried in the order title, valor, ticker, ISIN, and the first with a match
        // decides for this list alone. If one title matches, a product that matches only by ISIN
        // is left out.
        for (const Field& field : fields_[list]) {
            const std::vector<std::size_t> found = matches(field, needle);
            if (found.empty()) {
                continue;
            }
            target[list]->reserve(found.size());
            for (std::size_t index : found) {
                // Copied, since the index serves further searches. The item numbers ascend, so the
                // result stays sorted by title.
                target[list]->push_back((*source[list])[index]);
            }
            break;
        }
    }
    return result;
}

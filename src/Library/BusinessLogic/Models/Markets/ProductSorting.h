#pragma once

#include "Library/BusinessLogic/Models/Markets/SortingProduct.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

// The order of the equity and fund lists. By title: ascending by the lowercased title (no locale),
// compared code point by code point in the canonical composed form, without collation. By price
// change: the change in percent rounded half away from zero to `precision` decimals, larger first,
// equal rounded changes by title. The sort is stable: elements equal under the rule keep their
// order.
namespace ProductSorting {

// The user-defaults integer that selects the order; the value kByPriceChange sorts by change,
// every other value (an absent key included) by title.
inline constexpr const char* kSortingTypeKey = "kUnderlyingSortingTypeKey";
inline constexpr int kByPriceChange = 2;

// Whether the stored setting asks for the price-change order, read afresh.
bool isByPriceChange();

// The title's sort key: the code points of the lowercased title in composed form.
QList<uint> titleKey(const QString& title);

// The change (a fraction) in percent, rounded half away from zero to `precision` decimals.
double changeKey(double priceChangePct, int precision = 2);

// Sorts elements by the rule; `product` gives each element's SortingProduct.
template<typename T, typename Get>
void sort(std::vector<T>& elements, bool byPriceChange, Get product, int precision = 2)
{
    struct Key {
        QList<uint> title;
        double change;
    };
    std::vector<Key> keys;
    keys.reserve(elements.size());
    for (const T& element : elements) {
        const auto& p = product(element);
        keys.push_back({ titleKey(p.title), byPriceChange ? changeKey(p.priceChangePct, precision) : 0.0 });
    }
    std::vector<std::size_t> order(elements.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&keys, byPriceChange](std::size_t a, std::size_t b) {
        if (byPriceChange && keys[a].change != keys[b].change) {
            return keys[a].change > keys[b].change;
        }
        return keys[a].title < keys[b].title;
    });
    std::vector<T> sorted;
    sorted.reserve(elements.size());
    for (std::size_t index : order) {
        sorted.push_back(std::move(elements[index]));
    }
    elements = std::move(sorted);
}

template<SortingProduct T>
void sort(std::vector<T>& elements, bool byPriceChange)
{
    sort(elements, byPriceChange, [](const T& element) -> const T& { return element; });
}

} // namespace ProductSorting

/*
 * Translates between the filter and paging enumerations and the query keys sent with list
 * requests. One constant table per enumeration holds the pairs, and two templates search it,
 * keyText from case to text and keyFor from text to case. The public overloads merely choose the
 * table, so both directions always agree on a key.
 */
#include "Library/Constants/ApiRoutes.h"

#include <array>
#include <utility>

namespace K::ApiRoutes {

namespace {

// N should equal the number of rows. Extra rows fail to compile, but missing ones leave
// value-initialised pairs with a null text, which the searches would still visit. Plain character
// pointers let the tables be compile-time constants.
template<typename Key, size_t N>
using KeyTable = std::array<std::pair<Key, const char*>, N>;

// Keys cannot be derived from the case names: tradedVolume is sent as a minimum, and warrantsView
// carries no "filter." prefix.
constexpr KeyTable<Warrants::Filter, 12> warrantsKeys { {
    { Warrants::Filter::productId, "filter.productId" },
    { Warrants::Filter::contractOption, "filter.contractOption" },
    { Warrants::Filter::maturityStartDate, "filter.maturityStartDate" },
    { Warrants::Filter::maturityEndDate, "filter.maturityEndDate" },
    { Warrants::Filter::strikePriceMin, "filter.strikePriceMin" },
    { Warrants::Filter::strikePriceMax, "filter.strikePriceMax" },
    { Warrants::Filter::distanceToStrikeMin, "filter.distanceToStrikeMin" },
    { Warrants::Filter::distanceToStrikeMax, "filter.distanceToStrikeMax" },
    { Warrants::Filter::tradedVolume, "filter.tradedVolumeMin" },
    { Warrants::Filter::topOnly, "filter.topOnly" },
    { Warrants::Filter::warrantsView, "warrantsView" },
    { Warrants::Filter::categories, "filter.categories" },
} };

// The volume bounds are named minTradeVolume and maxTradeVolume as cases, yet their keys put the
// bound last, as in "filter.tradedVolumeMin".
constexpr KeyTable<MiniFutures::Filter, 10> miniFuturesKeys { {
    { MiniFutures::Filter::productId, "filter.productId" },
    { MiniFutures::Filter::contractOption, "filter.contractOption" },
    { MiniFutures::Filter::maturityStartDate, "filter.maturityStartDate" },
    { MiniFutures::Filter::maturityEndDate, "filter.maturityEndDate" },
    { MiniFutures::Filter::strikePriceMin, "filter.strikePriceMin" },
    { MiniFutures::Filter::strikePriceMax, "filter.strikePriceMax" },
    { MiniFutures::Filter::minTradeVolume, "filter.tradedVolumeMin" },
    { MiniFutures::Filter::maxTradeVolume, "filter.tradedVolumeMax" },
    { MiniFutures::Filter::topOnly, "filter.topOnly" },
    { MiniFutures::Filter::miniFuturesView, "miniFuturesView" },
} };

constexpr KeyTable<Pagination, 2> paginationKeys { {
    { Pagination::page, "filter.pageNumber" },
    { Pagination::count, "filter.pageSize" },
} };

// A case without a row yields a null QString, so a new case needs its row as well.
template<typename Key, size_t N>
QString keyText(const KeyTable<Key, N>& table, Key key)
{
    for (const auto& [candidate, text] : table) {
        if (candidate == key) {
            return QString::fromLatin1(text);
        }
    }
    return {};
}

// "filter.pageSize" gives Pagination::count, while "pageSize" or "Filter.pageSize" gives no value.
template<typename Key, size_t N>
std::optional<Key> keyFor(const KeyTable<Key, N>& table, const QString& raw)
{
    for (const auto& [candidate, text] : table) {
        if (raw == QLatin1String(text)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

QString rawValue(Warrants::Filter key)
{
    return keyText(warrantsKeys, key);
}

QString rawValue(MiniFutures::Filter key)
{
    return keyText(miniFuturesKeys, key);
}

QString rawValue(Pagination key)
{
    return keyText(paginationKeys, key);
}

// Separate names are needed for this direction, since functions cannot be overloaded on their
// return type alone.
std::optional<Warrants::Filter> warrantsFilterFromRawValue(const QString& raw)
{
    return keyFor(warrantsKeys, raw);
}

std::optional<MiniFutures::Filter> miniFuturesFilterFromRawValue(const QString& raw)
{
    return keyFor(miniFuturesKeys, raw);
}

std::optional<Pagination> paginationFromRawValue(const QString& raw)
{
    return keyFor(paginationKeys, raw);
}

} // namespace K::ApiRoutes

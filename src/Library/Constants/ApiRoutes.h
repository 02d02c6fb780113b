#pragma once

#include <QString>

#include <optional>

// The query keys of the list requests. Filter and paging records key their parameters by these
// enumerations; the transport services send each key as its raw value. Route paths are spelled
// by each transport service.
namespace K::ApiRoutes {

namespace Warrants {

enum class Filter {
    productId,
    contractOption,
    maturityStartDate,
    maturityEndDate,
    strikePriceMin,
    strikePriceMax,
    distanceToStrikeMin,
    distanceToStrikeMax,
    tradedVolume,
    topOnly,
    warrantsView,
    categories,
};

} // namespace Warrants

namespace MiniFutures {

enum class Filter {
    productId,
    contractOption,
    maturityStartDate,
    maturityEndDate,
    strikePriceMin,
    strikePriceMax,
    minTradeVolume,
    maxTradeVolume,
    topOnly,
    miniFuturesView,
};

} // namespace MiniFutures

enum class Pagination { page, count };

// The query key of a case.
QString rawValue(Warrants::Filter key);
QString rawValue(MiniFutures::Filter key);
QString rawValue(Pagination key);

// The case whose query key equals the text exactly (letter case included); no value otherwise.
std::optional<Warrants::Filter> warrantsFilterFromRawValue(const QString& raw);
std::optional<MiniFutures::Filter> miniFuturesFilterFromRawValue(const QString& raw);
std::optional<Pagination> paginationFromRawValue(const QString& raw);

} // namespace K::ApiRoutes

/*
 * Answers the filter routes for warrants and mini-futures: the value ranges a filter can span,
 * computed from the catalog on each request, and the filter a user has saved. Both kinds share the
 * two handlers below, and Kind selects the catalog products, the saved map and the names of some
 * reply fields. Each handler first reads the product id and stops if that step has already written
 * an error reply.
 */
#include "RouteGroups.h"

#include "RouteSupport.h"

#include <cmath>
#include <utility>

using namespace RouteSupport;

namespace {

using Kind = DemoCatalog::Kind;
using Product = DemoCatalog::Product;
using Access = Router::Access;
using Call = Router::Call;

// The "productId" query of the ranges and saved-filter routes: 0 for an empty id (the list of
// all), nothing (and a 400 reply) when it is missing or no product id.
std::optional<int> productIdQuery(const httplib::Request& req, httplib::Response& res)
{
    if (!req.has_param("productId")) {
        sendError(res, 400, QStringLiteral("productId is missing"));
        return std::nullopt;
    }
    const std::string text = req.get_param_value("productId");
    // Zero has to be wrapped in an optional here, so that "no product chosen" stays distinct from
    // the empty result that means an unreadable id.
    const std::optional<int> productId = text.empty() ? std::optional<int>(0) : productIdOf(text);
    if (!productId) {
        sendError(res, 400, QStringLiteral("Invalid value of productId"));
    }
    return productId;
}

void filterRanges(const ServiceState& state, Call& call, Kind kind)
{
    const std::optional<int> productId = productIdQuery(call.req, call.res);
    if (!productId) {
        return;
    }
    const auto products = state.catalog.derivatives(kind, *productId);
    QJsonObject ranges;
    if (!products.empty()) {
        // These start values mean that no date has been seen: products with an exercise date of 0
        // are skipped below, and a maxDate still at 0 leaves both maturity fields out of the
        // reply.
        auto [minDate, maxDate] = std::pair<qint64, qint64> { INT64_MAX, 0 };
        // Seeded from the first product rather than from 0, which would be a wrong minimum when
        // all strikes are above it.
        double minStrike = products.front().strike, maxStrike = minStrike;
        double minDistance = products.front().distanceToStrikePct, maxDistance = minDistance;
        bool openEnd = false;
        for (const Product& p : products) {
            if (p.exerciseDate != 0) {
                minDate = std::min<qint64>(minDate, p.exerciseDate);
                maxDate = std::max<qint64>(maxDate, p.exerciseDate);
            }
            openEnd = openEnd || p.openEnd;
            minStrike = std::min(minStrike, p.strike);
            maxStrike = std::max(maxStrike, p.strike);
            minDistance = std::min(minDistance, p.distanceToStrikePct);
            maxDistance = std::max(maxDistance, p.distanceToStrikePct);
        }
        if (maxDate != 0) {
            ranges.insert("MaturityStartDate", minDate);
            ranges.insert("MaturityEndDate", maxDate);
        }
        ranges.insert("StrikePriceMin", minStrike);
        ranges.insert("StrikePriceMax", maxStrike);
        // Rounded to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
        ranges.insert("DistanceToStrikeMin", std::round(minDistance * 100) / 100);
        ranges.insert("DistanceToStrikeMax", std::round(maxDistance * 100) / 100);
        if (kind == Kind::MiniFuture) {
            ranges.insert("IsOpenEnd", openEnd);
        }
    }
    // An id the catalog does not know only leaves the title out; the reply is still a 200.
    if (*productId != 0) {
        if (const auto product = state.catalog.product(*productId)) {
            ranges.insert("ProductTitle", product->title);
        }
    }
    // Set even when there are no products, so an empty result still tells the caller so with
    // false.
    ranges.insert(kind == Kind::Warrant ? "WarrantsExist" : "MiniFutureExist", !products.empty());
    sendJson(call.res, 200, ranges);
}

// Reads through call.user without a null check, so it must be registered only for routes where a
// user is required.
void savedFilter(Call& call, Kind kind)
{
    const std::optional<int> productId = productIdQuery(call.req, call.res);
    if (!productId) {
        return;
    }
    const auto& filters = kind == Kind::Warrant ? call.user->warrantFilters : call.user->miniFutureFilters;
    // The list of all products has its own entry, under key 0.
    const auto filter = filters.find(*productId);
    if (filter == filters.end()) {
        sendError(call.res, 404, QStringLiteral("No saved filter"));
        return;
    }
    sendJson(call.res, 200, filter->second);
}

} // namespace

void registerFilterRoutes(Router& router, ServiceState& state)
{
    // The range handlers keep a reference to the state, which must outlive the router. The
    // saved-filter handlers capture nothing, since their data comes with the call.
    router.add("GET", "/api/ExtremeWarrantsFilterValues", Access::Token,
               [&state](Call& call) { filterRanges(state, call, Kind::Warrant); });
    router.add("GET", "/api/UserWarrantsFilter", Access::Subscriber,
               [](Call& call) { savedFilter(call, Kind::Warrant); });
    router.add("GET", "/api/ExtremeMiniFutureFilterValues", Access::Token,
               [&state](Call& call) { filterRanges(state, call, Kind::MiniFuture); });
    router.add("GET", "/api/UserMiniFutureFilter", Access::Subscriber,
               [](Call& call) { savedFilter(call, Kind::MiniFuture); });
}

/*
 * Answers product details, performance series and the derivative lists from the catalogue. The
 * detail routes share one pattern: productOf() finds the product named in the path or sends the
 * 404 itself, and the state turns the product into a record for the caller. The derivative lists
 * first check the parameters, then filter, save a subscriber's filter and send one page. Saved
 * filters live in the user, in one map per list, keyed by product id.
 */
#include "RouteGroups.h"

#include "RouteSupport.h"
#include "WireFormat.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

using namespace RouteSupport;

namespace {

using Kind = DemoCatalog::Kind;
using Product = DemoCatalog::Product;
using Access = Router::Access;
using Call = Router::Call;

bool parseNumber(const std::string& text, double& out)
{
    // from_chars also reads "inf" and "nan", hence the isfinite() test; comparing ptr with end
    // refuses trailing text such as "12x".
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

// The warrant or mini-future list, filtered and paged. A subscriber's filter becomes the saved
// filter of that list.
void derivativeList(ServiceState& state, Call& call, Kind kind)
{
    const httplib::Request& req = call.req;
    const bool isWarrant = kind == Kind::Warrant;
    auto fail = [&call](const char* key) {
        sendError(call.res, 400, QStringLiteral("Invalid value of %1").arg(QLatin1String(key)));
    };
    int page = 0, size = kDefaultPageSize;
    if (!readPaging(req, page, size)) {
        fail("filter.pageNumber or filter.pageSize");
        return;
    }

    // The filter as the saved-filter route gives it back.
    QJsonObject filter;
    // 0 means that no product was named; it goes to the catalogue and is also the key of the saved
    // filter.
    int productId = 0;
    if (req.has_param("filter.productId")) {
        const auto id = productIdOf(req.get_param_value("filter.productId"));
        if (!id) {
            fail("filter.productId");
            return;
        }
        productId = *id;
    }
    if (req.has_param("filter.contractOption")) {
        const std::string option = req.get_param_value("filter.contractOption");
        const bool known = isWarrant ? option == "Put" || option == "Call" : option == "Long" || option == "Short";
        if (!known) {
            fail("filter.contractOption");
            return;
        }
        filter.insert("ContractOption", QString::fromStdString(option));
    }
    // Each row drives the reading of one bound. A null jsonKey marks a bound that narrows this
    // reply but is not written to the saved filter; integer picks the parser and refuses fractions
    // such as "10.5".
    const struct {
        const char* key;
        const char* jsonKey;
        bool integer;
    } numbers[] = {
        { "filter.maturityStartDate", "MaturityStartDate", true },
        { "filter.maturityEndDate", "MaturityEndDate", true },
        { "filter.strikePriceMin", "StrikePriceMin", false },
        { "filter.strikePriceMax", "StrikePriceMax", false },
        { "filter.tradedVolumeMin", "TradedVolumeMin", true },
        { "filter.tradedVolumeMax", nullptr, true },
        { "filter.distanceToStrikeMin", nullptr, false },
        { "filter.distanceToStrikeMax", nullptr, false },
    };
    std::map<std::string, double> bounds;
    for (const auto& number : numbers) {
        if (!req.has_param(number.key)) {
            continue;
        }
        const std::string text = req.get_param_value(number.key);
        double value = 0;
        qint64 whole = 0;
        if (number.integer ? !parseInteger(text, whole) : !parseNumber(text, value)) {
            fail(number.key);
            return;
        }
        if (number.integer) {
            value = static_cast<double>(whole);
        }
        bounds[number.key] = value;
        if (number.jsonKey) {
            filter.insert(QLatin1String(number.jsonKey), number.integer ? QJsonValue(whole) : QJsonValue(value));
        }
    }
    // Three states: absent is not saved, false is saved but filters nothing, true is saved and
    // keeps only top products.
    std::optional<bool> topOnly;
    if (req.has_param("filter.topOnly")) {
        const std::string value = req.get_param_value("filter.topOnly");
        if (value != "true" && value != "false") {
            fail("filter.topOnly");
            return;
        }
        topOnly = value == "true";
        filter.insert("TopOnly", *topOnly);
    }
    std::set<int> categories;
    const std::size_t categoryCount = req.get_param_value_count("filter.categories[]");
    // Mini-futures ignore categories, even malformed ones. For warrants a repeated code, say 2 and
    // 2, counts once in the set but stays twice in the saved list.
    if (isWarrant && categoryCount > 0) {
        QJsonArray codes;
        for (std::size_t i = 0; i < categoryCount; ++i) {
            qint64 code = 0;
            if (!parseInteger(req.get_param_value("filter.categories[]", i), code) || code < 1 || code > 3) {
                fail("filter.categories[]");
                return;
            }
            categories.insert(static_cast<int>(code));
            codes.append(code);
        }
        filter.insert("Categories", codes);
    }

    std::vector<Product> matching;
    for (const Product& p : state.catalog.derivatives(kind, productId)) {
        // Bounds are inclusive and a missing one excludes nothing: a minimum strike of 10 keeps 10
        // and drops 9.99.
        auto outside = [&](const char* key, double value, bool isMin) {
            const auto bound = bounds.find(key);
            return bound != bounds.end() && (isMin ? value < bound->second : value > bound->second);
        };
        // An exercise date of 0 skips both date comparisons, so such a product passes any start
        // date. An open-end product is dropped as soon as an end date is given, whatever that date
        // is. topOnly is an empty optional when the parameter is absent, and that does not equal
        // true.
        if ((filter.contains("ContractOption") && filter.value("ContractOption").toString() != p.strikeType)
            || (p.exerciseDate != 0 && outside("filter.maturityStartDate", double(p.exerciseDate), true))
            || (p.openEnd && bounds.count("filter.maturityEndDate"))
            || (p.exerciseDate != 0 && outside("filter.maturityEndDate", double(p.exerciseDate), false))
            || outside("filter.strikePriceMin", p.strike, true) || outside("filter.strikePriceMax", p.strike, false)
            || outside("filter.tradedVolumeMin", p.tradedVolume, true)
            || outside("filter.tradedVolumeMax", p.tradedVolume, false)
            || outside("filter.distanceToStrikeMin", p.distanceToStrikePct, true)
            || outside("filter.distanceToStrikeMax", p.distanceToStrikePct, false) || (topOnly == true && !p.isTop)
            || (!categories.empty() && !categories.count(p.category))) {
            continue;
        }
        matching.push_back(p);
    }

    // A subscriber's applied filter is kept as the saved filter of that list.
    if (!filter.isEmpty() && call.user && call.user->role == "Subscriber") {
        // ProductId is added only after the isEmpty() test, so a request with just
        // filter.productId=7 leaves the saved filter alone. With filter.contractOption=Put as
        // well, entry 7 is replaced by one holding ContractOption and ProductId.
        if (productId != 0) {
            filter.insert("ProductId", productId);
        }
        (isWarrant ? call.user->warrantFilters : call.user->miniFutureFilters)[productId] = filter;
    }
    sendJson(call.res, 200, state.records(pageOf(matching, page, size), call.user));
}

} // namespace

void registerProductsRoutes(Router& router, ServiceState& state)
{
    auto details = [&state](std::vector<Kind> kinds) {
        // kinds is captured by copy because the handler outlives the call that makes it.
        return [&state, kinds](Call& call) {
            // No else branch is needed: productOf() has already sent the 404.
            if (const auto product = productOf(state.catalog, call, kinds)) {
                sendJson(call.res, 200, state.record(*product, call.user));
            }
        };
    };

    // An index answers as a share record too (bid and ask at its level): the filters ask for the
    // current price of every underlying they offer, indices included.
    router.add("GET", "/api/Underlying/(\\d+)/", Access::Token, [&state](Call& call) {
        // productOf() hands back a copy, so turning the index into a share here does not reach the
        // catalogue.
        auto product = productOf(state.catalog, call, { Kind::Share, Kind::Index });
        if (!product) {
            return;
        }
        if (product->kind == Kind::Index) {
            product->kind = Kind::Share;
            product->spread = 0;
        }
        sendJson(call.res, 200, state.record(*product, call.user));
    });
    router.add("GET", "/api/Index/(\\d+)", Access::Token, details({ Kind::Index }));
    // The router matches the whole path, so the closing slash is required here, unlike on the
    // index route.
    router.add("GET", "/api/Fund/(\\d+)/", Access::Token, details({ Kind::Etf, Kind::MutualFund }));
    router.add("GET", "/api/CurrencyPair/(\\d+)", Access::Token, details({ Kind::CurrencyPair }));
    router.add("GET", "/api/PreciousMetal/(\\d+)", Access::Token, details({ Kind::PreciousMetal }));
    router.add("GET", "/api/Crypto/(\\d+)", Access::Token, details({ Kind::Crypto }));
    router.add("GET", "/api/Warrant/(\\d+)", Access::Token, details({ Kind::Warrant }));
    router.add("GET", "/api/MiniFutures/(\\d+)", Access::Token, details({ Kind::MiniFuture }));

    router.add("GET", "/api/PerformanceSeries/(\\d+)", Access::Token, [&state](Call& call) {
        const auto product = productOf(state.catalog, call, kAllKinds);
        if (!product) {
            return;
        }
        // Built even when the long series is sent instead, so that an unknown period still gets
        // its 400.
        const auto series = WireFormat::performance(*product, call.req.get_param_value("period"));
        if (!series) {
            sendError(call.res, 400, QStringLiteral("Unknown period"));
            return;
        }
        if (state.seriesPoints > 0) {
            call.res.status = 200;
            call.res.set_content(WireFormat::longPerformance(*product, state.seriesPoints),
                                 "application/json; charset=utf-8");
            return;
        }
        sendJson(call.res, 200, *series);
    });

    // Warrants and mini-futures.
    router.add("GET", "/api/Warrants", Access::Token,
               [&state](Call& call) { derivativeList(state, call, Kind::Warrant); });
    router.add("GET", "/api/Warrants/MostActive", Access::Subscriber, [&state](Call& call) {
        auto all = state.catalog.derivatives(Kind::Warrant, 0);
        // A stable sort keeps warrants of equal volume in the order the catalogue gives them.
        std::stable_sort(all.begin(), all.end(),
                         [](const Product& a, const Product& b) { return a.tradedVolume > b.tradedVolume; });
        // resize() would pad a shorter list with default products, hence the minimum: 4 warrants
        // stay 4, 25 become 10.
        all.resize(std::min<std::size_t>(all.size(), 10));
        sendJson(call.res, 200, state.records(all, call.user));
    });
    router.add("GET", "/api/MiniFutures", Access::Token,
               [&state](Call& call) { derivativeList(state, call, Kind::MiniFuture); });
}

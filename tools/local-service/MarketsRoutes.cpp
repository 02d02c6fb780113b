/*
 * Registers the market overview routes: lists of shares, indices and funds, fund titles,
 * candlesticks, and the currency, metal and crypto lists. Each handler asks the catalog for the
 * products of a kind, and of a group where one applies, turns them into JSON and sends an array;
 * the title route alone needs no catalog. Nothing is cached here, so each request reads the
 * catalog afresh. The handlers refer to the state, which must outlive the router.
 */
#include "RouteGroups.h"

#include "RouteSupport.h"
#include "WireFormat.h"

#include <set>

using namespace RouteSupport;

namespace {

using Kind = DemoCatalog::Kind;
using Product = DemoCatalog::Product;
using Access = Router::Access;
using Call = Router::Call;

} // namespace

void registerMarketsRoutes(Router& router, ServiceState& state)
{
    // Builds a handler for one fixed kind and group. The returned lambda copies both, because the
    // group parameter is gone by the time a request arrives; only the state is held by reference.
    auto list = [&state](Kind kind, const std::string& group) {
        return [&state, kind, group](Call& call) {
            sendJson(call.res, 200, state.records(state.catalog.products(kind, group), call.user));
        };
    };

    router.add("GET", "/api/Underlyings/SMI", Access::Token, list(Kind::Share, "SMI"));
    router.add("GET", "/api/Underlyings/MidCap", Access::Token, list(Kind::Share, "MidCap"));
    router.add("GET", "/api/Indices/external", Access::Token, list(Kind::Index, "external"));
    router.add("GET", "/api/Indices/SMI", Access::Token, list(Kind::Index, "SMI"));
    router.add("GET", "/api/Indices/MidCap", Access::Token, list(Kind::Index, "MidCap"));
    // Funds are listed with an empty group, the same value products() takes by default.
    router.add("GET", "/api/Funds/ETF", Access::Token, list(Kind::Etf, {}));
    router.add("GET", "/api/Funds/MutualFunds", Access::Token, list(Kind::MutualFund, {}));
    router.add("GET", "/api/Funds/Title/(ETF|MutualFunds)", Access::Token, [](Call& call) {
        const bool etf = call.match[1] == "ETF";
        // The figures' time is noon (UTC) of the day: the same for every request of a day, so that
        // a refreshed title changes nothing on screen until the day does.
        constexpr std::int64_t kDay = 24 * 60 * 60;
        // Integer division drops the time of day: 1000000 / 86400 is 11, so the day starts at
        // 950400 and noon is 993600. Before noon the result therefore lies in the future.
        const std::int64_t noon = nowSeconds() / kDay * kDay + kDay / 2;
        sendJson(
            call.res, 200,
            WireFormat::title(etf ? QStringLiteral("Exchange-traded funds") : QStringLiteral("Mutual funds"), noon));
    });
    router.add("GET", "/api/CandlesticksGraph/(Smi|MidCap|Funds/ETF|Funds/MutualFunds)", Access::Token,
               [&state](Call& call) {
                   const DemoCatalog& catalog = state.catalog;
                   // Copied into a string for the comparisons below. The path spells "Smi" where
                   // the catalog's group is "SMI", hence the mapping; "MidCap" is the same in
                   // both.
                   const std::string which = call.match[1];
                   std::vector<Product> products;
                   if (which == "Smi" || which == "MidCap") {
                       // A share list starts with its index's own candle.
                       const std::string group = which == "Smi" ? "SMI" : "MidCap";
                       products = catalog.products(Kind::Index, group);
                       const std::vector<Product> shares = catalog.products(Kind::Share, group);
                       products.insert(products.end(), shares.begin(), shares.end());
                   } else {
                       // The pattern admits four values, so whatever is not an ETF here is a
                       // mutual fund.
                       products = catalog.products(which == "Funds/ETF" ? Kind::Etf : Kind::MutualFund);
                   }
                   QJsonArray array;
                   for (const Product& p : products) {
                       array.append(WireFormat::candlestick(p));
                   }
                   sendJson(call.res, 200, array);
               });

    // Currency pairs, precious metals and cryptocurrencies, filtered by quote currency.
    router.add("GET", "/api/(CurrencyPairs|PreciousMetals|Cryptos)", Access::Token, [&state](Call& call) {
        // All three switches are required. A missing parameter reads as an empty string and is
        // refused like any other value, and so is "True", as the comparison is exact. With all
        // three false the reply is an empty array, not an error.
        std::set<std::string> selected;
        for (const char* currency : { "CHF", "USD", "EUR" }) {
            const std::string key = std::string("filter.select") + currency;
            const std::string value = call.req.get_param_value(key);
            if (value != "true" && value != "false") {
                sendError(call.res, 400, QStringLiteral("%1 must be true or false").arg(QString::fromStdString(key)));
                return;
            }
            if (value == "true") {
                selected.insert(currency);
            }
        }
        const std::string which = call.match[1];
        // The last branch needs no test, because the route's pattern lets through only these three
        // names.
        const Kind kind = which == "CurrencyPairs" ? Kind::CurrencyPair
            : which == "PreciousMetals"            ? Kind::PreciousMetal
                                                   : Kind::Crypto;
        QJsonArray array;
        for (const Product& p : state.catalog.products(kind)) {
            // With CHF and EUR true and USD false, products of the groups "CHF" and "EUR" stay, in
            // the catalog's order.
            if (selected.count(p.group)) {
                // Cryptos have a list format of their own that takes no user; the other two kinds
                // use the common record, which is given the caller.
                array.append(kind == Kind::Crypto ? WireFormat::cryptoListItem(p) : state.record(p, call.user));
            }
        }
        sendJson(call.res, 200, array);
    });
}

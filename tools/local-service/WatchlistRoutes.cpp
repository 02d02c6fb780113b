/*
 * Serves the caller's watchlist and price alerts, and the list of products to search. Replies that
 * list products are grouped by the section table, while changes go straight into the caller's
 * UserData. The two are linked in one direction: saving alerts puts a product on the watchlist,
 * but deleting alerts does not take it off, nor does leaving the watchlist delete alerts. The
 * handlers use call.user unchecked and expect the mutex to be held.
 */
#include "RouteGroups.h"

#include "RouteSupport.h"
#include "WireFormat.h"

using namespace RouteSupport;

namespace {

using Kind = DemoCatalog::Kind;
using Product = DemoCatalog::Product;
using Access = Router::Access;
using Call = Router::Call;
using Alert = ServiceState::Alert;

// Compared exactly, including upper and lower case, when alerts are saved.
const char* const kCriteria[] = { "Volume", "Price", "StrikePrice", "Expiry", "StrikeDistance", "News" };

// The nine sections of the watchlist and search-list replies, by product kind.
const struct {
    const char* key;
    Kind kind;
} kSections[] = {
    { "Warrants", Kind::Warrant },
    { "MiniFutures", Kind::MiniFuture },
    { "Underlyings", Kind::Share },
    { "Etfs", Kind::Etf },
    { "MutualFunds", Kind::MutualFund },
    { "Indexes", Kind::Index },
    { "CurrencyPairs", Kind::CurrencyPair },
    { "PreciousMetals", Kind::PreciousMetal },
    { "Cryptos", Kind::Crypto },
};

// Goes through the whole watchlist once per section, so a section without products is still sent,
// as an empty array. Products appear in ascending order of id, as the set keeps them; an id that
// the catalogue lacks is left out.
void watchlist(const ServiceState& state, Call& call)
{
    QJsonObject reply;
    for (const auto& section : kSections) {
        QJsonArray array;
        for (int id : call.user->watchlist) {
            const auto product = state.catalog.product(id);
            if (product && product->kind == section.kind) {
                array.append(state.record(*product, call.user));
            }
        }
        reply.insert(QLatin1String(section.key), array);
    }
    sendJson(call.res, 200, reply);
}

// Covers the catalogue's products of the section kinds, whatever is on the caller's watchlist, in
// short records without user flags.
void productsList(const ServiceState& state, Call& call)
{
    QJsonObject reply;
    for (const auto& section : kSections) {
        QJsonArray array;
        for (const Product& p : state.catalog.products(section.kind)) {
            array.append(WireFormat::listItem(p));
        }
        reply.insert(QLatin1String(section.key), array);
    }
    sendJson(call.res, 200, reply);
}

void changeWatchlist(const ServiceState& state, Call& call, bool add)
{
    const auto id = productIdOf(call.req.get_param_value("id"));
    // Unknown products are refused for removal as well as for adding.
    if (!id || !state.catalog.product(*id)) {
        sendError(call.res, 404, QStringLiteral("No such product"));
        return;
    }
    // Repeating a request does no harm: inserting an id that is present or erasing one that is
    // absent changes nothing, and the reply is the same.
    if (add) {
        call.user->watchlist.insert(*id);
    } else {
        call.user->watchlist.erase(*id);
    }
    sendJson(call.res, 200, QJsonObject {});
}

QJsonArray alertsJson(const ServiceState::UserData& user, int productId)
{
    QJsonArray array;
    // find leaves the user's map unchanged for a product without alerts, and the reply is then an
    // empty array.
    const auto alerts = user.alerts.find(productId);
    if (alerts != user.alerts.end()) {
        for (const Alert& alert : alerts->second) {
            array.append(QJsonObject { { "Id", alert.id },
                                       { "ProductId", productId },
                                       { "Criterion", alert.criterion },
                                       { "Value", alert.value } });
        }
    }
    return array;
}

// Replaces all alerts of one product with the array sent: an alert that the body leaves out is
// deleted, and an empty array deletes them all.
void saveAlerts(ServiceState& state, Call& call)
{
    const auto product = productOf(state.catalog, call, kAllKinds);
    if (!product) {
        return;
    }
    const std::optional<int> productId = product->id;
    const auto body = jsonBody(call.req, call.res, true, QStringLiteral("The alerts must be a JSON array"));
    if (!body) {
        return;
    }
    // Each alert carries exactly "Id" and "ProductId" as texts, "Criterion" and "Value".
    std::vector<Alert>& stored = call.user->alerts[*productId];
    // The new list is built aside, so that one bad element rejects the request with the stored
    // alerts intact.
    std::vector<Alert> updated;
    for (const QJsonValue& element : body->array()) {
        const QJsonObject alert = element.toObject();
        qint64 id = 0, alertProduct = 0;
        const QString criterion = alert.value("Criterion").toString();
        // A size of 4 together with the tests of the four keys rules out extra keys. The product
        // id in the element must also equal the one the route was called for.
        const bool valid = element.isObject() && alert.size() == 4 && alert.value("Id").isString()
            && parseInteger(alert.value("Id").toString().toStdString(), id) && alert.value("ProductId").isString()
            && parseInteger(alert.value("ProductId").toString().toStdString(), alertProduct)
            && alertProduct == *productId
            && std::find(std::begin(kCriteria), std::end(kCriteria), criterion.toStdString()) != std::end(kCriteria)
            && alert.value("Value").isDouble();
        if (!valid) {
            sendError(call.res, 400,
                      QStringLiteral("Each alert needs exactly \"Id\" and \"ProductId\" (texts of this product), "
                                     "a known \"Criterion\" and a numeric \"Value\""));
            return;
        }
        // Looks just among this product's stored alerts, so an id that belongs to another product
        // counts as unknown.
        const bool known = std::any_of(stored.begin(), stored.end(), [id](const Alert& a) { return a.id == id; });
        // A known id is kept; 0 or an unknown id gets the next free number. With 3 and 4 stored
        // and 5 next, the ids 4, 0 and 99 become 4, 5 and 6. Numbers used up by a request that is
        // rejected later are not given out again.
        const qint64 alertId = id != 0 && known ? id : state.nextAlertId++;
        updated.push_back(Alert { alertId, criterion, alert.value("Value").toDouble() });
    }
    // stored refers to the entry in the user's map, so this is the moment the change takes effect.
    // After an empty array the entry remains with an empty list.
    stored = std::move(updated);
    // As the real service does, a product with alerts is on the watchlist.
    if (!stored.empty()) {
        call.user->watchlist.insert(*productId);
    }
    // The reply reads the alerts back, so the client learns the ids given to new ones.
    sendJson(call.res, 200, alertsJson(*call.user, *productId));
}

} // namespace

void registerWatchlistRoutes(Router& router, ServiceState& state)
{
    // Watchlist and search list.
    router.add("GET", "/api/WatchListInfo", Access::Subscriber, [&state](Call& call) { watchlist(state, call); });
    router.add("GET", "/api/ProductsList", Access::Subscriber, [&state](Call& call) { productsList(state, call); });
    router.add("POST", "/api/WatchListItem", Access::Subscriber,
               [&state](Call& call) { changeWatchlist(state, call, true); });
    router.add("DELETE", "/api/WatchListItem", Access::Subscriber,
               [&state](Call& call) { changeWatchlist(state, call, false); });

    // Alerts.
    router.add("GET", "/api/ManageAlerts", Access::Subscriber, [&state](Call& call) {
        QJsonArray array;
        // One item per product, however many alerts it has, in ascending order of product id.
        // Empty lists left by a save and products missing from the catalogue are skipped.
        for (const auto& [productId, alerts] : call.user->alerts) {
            const auto product = state.catalog.product(productId);
            if (alerts.empty() || !product) {
                continue;
            }
            array.append(QJsonObject { { "ProductId", productId },
                                       { "ProductName", product->title },
                                       { "ProductType", WireFormat::alertProductType(product->kind) } });
        }
        sendJson(call.res, 200, array);
    });
    // The pattern takes digits only, so a path with other text after the last slash does not match
    // this route.
    router.add("GET", "/api/Alerts/(\\d+)", Access::Subscriber, [&state](Call& call) {
        if (const auto product = productOf(state.catalog, call, kAllKinds)) {
            sendJson(call.res, 200, alertsJson(*call.user, product->id));
        }
    });
    router.add("POST", "/api/Alerts/(\\d+)", Access::Subscriber, [&state](Call& call) { saveAlerts(state, call); });
    router.add("DELETE", "/api/Alerts/(\\d+)", Access::Subscriber, [&state](Call& call) {
        if (const auto product = productOf(state.catalog, call, kAllKinds)) {
            // Erasing a product that has no alerts is no error; the reply is the same empty
            // object.
            call.user->alerts.erase(product->id);
            sendJson(call.res, 200, QJsonObject {});
        }
    });
    // Patterns must match the whole path, so this one, without an id, cannot take the requests for
    // a single product.
    router.add("DELETE", "/api/Alerts", Access::Subscriber, [](Call& call) {
        // The watchlist stays as it is and alert ids do not start again from 1.
        call.user->alerts.clear();
        sendJson(call.res, 200, QJsonObject {});
    });
}

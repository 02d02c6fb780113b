/*
 * Sets up the demo users and the promotion, and turns catalogue products into the JSON records
 * that the routes send. The constructor creates the users through setRole, then adds watchlists,
 * alerts and a filter, and hands the union of the watchlists to the feed. For a reply, record
 * picks the WireFormat writer by the product's kind and passes it the flags of the given user.
 * Nothing here locks the mutex, so a caller that serves requests must already hold it.
 */
#include "ServiceState.h"

#include "PriceFeed.h"
#include "WireFormat.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

using Kind = DemoCatalog::Kind;
using Product = DemoCatalog::Product;

constexpr int kAlertedWarrant = 100001;
constexpr int kAlertedFund = 3101;

QJsonObject defaultProfile()
{
    return QJsonObject { { "IsNotificationForAlertsEnable", true },
                         { "IsNotificationForNewsEnable", true },
                         { "TraderPhoneNumber", "+41440000000" },
                         { "IsNotificationForOnlyFXNewsEnable", false },
                         { "IsNotificationForOnlyFundNewsEnable", false } };
}

} // namespace

ServiceState::ServiceState(DemoCatalog& demoCatalog, PriceFeed& priceFeed)
    : catalog(demoCatalog)
    , feed(priceFeed)
{
    // Roles come first: setRole takes an empty role as the sign of a new user, and the lines below
    // then find entries that already have their default profile.
    setRole("subscriber@example.com", "Subscriber");
    setRole("trader@example.com", "Subscriber");
    setRole("unconfirmed@example.com", "NotConfirmed");
    setRole("unregistered@example.com", "NotRegistered");
    // The first subscriber starts with a small watchlist and alerts on three products of different
    // kinds: a price alert on a share, one on a mutual fund and, on the first warrant (it expires
    // in 30 days), an expiry alert 10 days ahead and a price alert.
    UserData& subscriber = users["subscriber@example.com"];
    subscriber.watchlist = { 1001, 2001, 3001, 3101, 4001, 5001, 6001, kAlertedWarrant, 200001 };
    // Alert ids count up from 1 in the order of these statements: the share gets 1, the fund 2 and
    // the warrant 3 and 4.
    subscriber.alerts[2001] = { Alert { nextAlertId++, QStringLiteral("Price"), 90.0 } };
    subscriber.alerts[kAlertedFund] = { Alert { nextAlertId++, QStringLiteral("Price"), 140.0 } };
    if (const auto warrant = catalog.product(kAlertedWarrant)) {
        // The alert lies 20 % above the last price, rounded to two decimals: a last price of 0.57
        // gives 0.684 and so 0.68.
        const double price = std::round(warrant->last * 1.2 * 100) / 100;
        subscriber.alerts[kAlertedWarrant] = { Alert { nextAlertId++, QStringLiteral("Expiry"), 10.0 },
                                               Alert { nextAlertId++, QStringLiteral("Price"), price } };
    }
    // The second subscriber starts with a saved filter of the list of all warrants: calls only.
    users["trader@example.com"].warrantFilters[0] = QJsonObject { { "ContractOption", "Call" } };
    // The products of the demo watchlists move every second, so that their pages visibly move.
    std::set<int> watched;
    // The set drops products that stand on more than one watchlist, so the feed gets each id once.
    for (const auto& [email, user] : users) {
        watched.insert(user.watchlist.begin(), user.watchlist.end());
    }
    feed.setWatchedProducts({ watched.begin(), watched.end() });

    // Taking off the remainder of 86400 gives midnight UTC of the current day: 1000000 becomes
    // 950400.
    const auto now = [] { return QDateTime::currentSecsSinceEpoch(); };
    promotion = QJsonObject {
        { "Title", "Markets at your fingertips" },
        { "Description", "Live prices, alerts and news for your portfolio." },
        { "Link", "https://example.com/promotion" },
        { "LastModifiedDate", static_cast<qint64>(now() - now() % 86400) },
        { "ImageUrl", "/images/promotion.png" },
        { "FormattedDescription",
          "<p>Follow <b>live prices</b>, set alerts and read the news of your products. "
          "<a href=\"https://example.com/promotion/details\">See how it works</a>.</p>" },
        { "ShowButton", true },
        { "ButtonText", "Learn more" },
    };
}

void ServiceState::setRole(const std::string& email, const std::string& role)
{
    // operator[] creates a missing user with an empty role, which is what the next test looks for.
    // A known user keeps the profile, watchlist and alerts when the role changes.
    UserData& user = users[email];
    if (user.role.empty()) {
        user.profile = defaultProfile();
    }
    user.role = role;
}

std::string ServiceState::roleOf(const std::string& email) const
{
    // find, unlike operator[], adds no entry for an unknown address and works on a const map.
    const auto user = users.find(email);
    return user == users.end() ? std::string("NotRegistered") : user->second.role;
}

QJsonObject ServiceState::record(const Product& p, const UserData* user) const
{
    WireFormat::UserFlags flags;
    if (user) {
        flags.inWatchList = user->watchlist.count(p.id) > 0;
        const auto alerts = user->alerts.find(p.id);
        // An entry may hold an empty list, since saving an empty array of alerts leaves one
        // behind; it counts as no alerts.
        flags.notificationReceived = alerts != user->alerts.end() && !alerts->second.empty();
    }
    switch (p.kind) {
    case Kind::Share: {
        const auto warrants = catalog.derivatives(Kind::Warrant, p.id);
        const auto top = std::count_if(warrants.begin(), warrants.end(), [](const Product& w) { return w.isTop; });
        return WireFormat::share(p, flags, static_cast<int>(top));
    }
    case Kind::Index: return WireFormat::index(p, flags);
    case Kind::Etf:
    case Kind::MutualFund: return WireFormat::fund(p, flags);
    case Kind::CurrencyPair:
    case Kind::PreciousMetal: return WireFormat::pair(p, flags);
    case Kind::Crypto: return WireFormat::cryptoDetails(p, flags);
    case Kind::Warrant: {
        // The title is looked up here because the product holds just the id of its underlying; an
        // id that the catalogue lacks gives an empty title.
        const auto underlying = catalog.product(p.underlyingId);
        return WireFormat::warrant(p, underlying ? underlying->title : QString(), flags);
    }
    case Kind::MiniFuture: return WireFormat::miniFuture(p, flags);
    }
    return {};
}

QJsonArray ServiceState::records(const std::vector<Product>& products, const UserData* user) const
{
    QJsonArray array;
    for (const Product& p : products) {
        array.append(record(p, user));
    }
    return array;
}

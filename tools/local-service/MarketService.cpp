#include "MarketService.h"

#include "PriceFeed.h"
#include "WireFormat.h"

#include <QDateTime>
#include <QJsonDocument>

#include <openssl/rand.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Kind = DemoCatalog::Kind;
using Product = DemoCatalog::Product;

constexpr std::int64_t kTokenLifetimeSeconds = 3600;
constexpr int kDefaultPageSize = 20;
constexpr int kMaxPageSize = 500;
constexpr int kMaxProductId = 999999;
constexpr std::size_t kKeptRequests = 500;

std::int64_t nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

QByteArray toJson(const QJsonValue& value)
{
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    // A scalar: wrap it in an array and strip the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

void sendJson(httplib::Response& res, int status, const QJsonValue& value)
{
    res.status = status;
    res.set_content(toJson(value).toStdString(), "application/json; charset=utf-8");
}

void sendError(httplib::Response& res, int status, const QString& message)
{
    sendJson(res, status, QJsonObject{{"Message", message}});
}

bool parseInteger(const std::string& text, qint64& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool parseNumber(const std::string& text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

std::optional<int> productIdOf(const std::string& text)
{
    qint64 id = 0;
    if (!parseInteger(text, id) || id < 0 || id > kMaxProductId) {
        return std::nullopt;
    }
    return static_cast<int>(id);
}

std::string normalisedEmail(std::string email)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    email.erase(email.begin(), std::find_if(email.begin(), email.end(), notSpace));
    email.erase(std::find_if(email.rbegin(), email.rend(), notSpace).base(), email.end());
    std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) { return std::tolower(c); });
    return email;
}

std::string newToken()
{
    unsigned char bytes[24];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("no random bytes for a token");
    }
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

bool hasContentType(const httplib::Request& req, const char* type)
{
    return req.get_header_value("Content-Type").rfind(type, 0) == 0;
}

std::optional<QJsonDocument> parseBody(const httplib::Request& req)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &error);
    if (error.error != QJsonParseError::NoError) {
        return std::nullopt;
    }
    return document;
}

// The JSON body of a write: 415 without a JSON content type, 400 when it is not JSON of the
// expected kind (an object, or an array when wantArray).
std::optional<QJsonDocument> jsonBody(const httplib::Request& req, httplib::Response& res, bool wantArray,
                                      const QString& refusal)
{
    if (!hasContentType(req, "application/json")) {
        sendError(res, 415, QStringLiteral("A JSON body is expected"));
        return std::nullopt;
    }
    auto body = parseBody(req);
    if (!body || (wantArray ? !body->isArray() : !body->isObject())) {
        sendError(res, 400, refusal);
        return std::nullopt;
    }
    return body;
}

// The "productId" query of the ranges and saved-filter routes: 0 for an empty id (the list of
// all), nothing (and a 400 reply) when it is missing or no product id.
std::optional<int> productIdQuery(const httplib::Request& req, httplib::Response& res)
{
    if (!req.has_param("productId")) {
        sendError(res, 400, QStringLiteral("productId is missing"));
        return std::nullopt;
    }
    const std::string text = req.get_param_value("productId");
    const std::optional<int> productId = text.empty() ? std::optional<int>(0) : productIdOf(text);
    if (!productId) {
        sendError(res, 400, QStringLiteral("Invalid value of productId"));
    }
    return productId;
}

// Ends the TCP connection of an exchange without a reply: the socket is found by its two ends.
void dropConnection(const httplib::Request& req)
{
    if (req.ssl) {
        ::shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
        return;
    }
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) {
        return;
    }
    while (dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (fd <= 2 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0
            || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) {
            continue;
        }
        auto port = [](const sockaddr_storage& address) {
            if (address.ss_family == AF_INET) {
                return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port));
            }
            if (address.ss_family == AF_INET6) {
                return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port));
            }
            return -1;
        };
        if (port(local) == req.local_port && port(peer) == req.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    ::closedir(dir);
}

QJsonObject defaultProfile()
{
    return QJsonObject{{"IsNotificationForAlertsEnable", true},
                       {"IsNotificationForNewsEnable", true},
                       {"TraderPhoneNumber", "+41 44 000 00 00"},
                       {"IsNotificationForOnlyFXNewsEnable", false},
                       {"IsNotificationForOnlyFundNewsEnable", false}};
}

const char* const kRoles[] = {"NotRegistered", "NotConfirmed", "Subscriber"};
const std::vector<Kind> kAllKinds = {Kind::Index,        Kind::Share,         Kind::Etf,
                                     Kind::MutualFund,   Kind::CurrencyPair,  Kind::PreciousMetal,
                                     Kind::Crypto,       Kind::Warrant,       Kind::MiniFuture};
const char* const kCriteria[] = {"Volume", "Price", "StrikePrice", "Expiry", "StrikeDistance", "News"};

// Reads "filter.pageNumber" and "filter.pageSize"; false when either is not a valid number.
bool readPaging(const httplib::Request& req, int& page, int& size)
{
    qint64 number = 0, count = kDefaultPageSize;
    if (req.has_param("filter.pageNumber") && !parseInteger(req.get_param_value("filter.pageNumber"), number)) {
        return false;
    }
    if (req.has_param("filter.pageSize") && !parseInteger(req.get_param_value("filter.pageSize"), count)) {
        return false;
    }
    if (number < 0 || number > 100000 || count < 1 || count > kMaxPageSize) {
        return false;
    }
    page = static_cast<int>(number);
    size = static_cast<int>(count);
    return true;
}

template <typename T>
std::vector<T> pageOf(const std::vector<T>& items, int page, int size)
{
    const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(size);
    if (first >= items.size()) {
        return {};
    }
    const std::size_t last = std::min(items.size(), first + static_cast<std::size_t>(size));
    return std::vector<T>(items.begin() + static_cast<std::ptrdiff_t>(first),
                          items.begin() + static_cast<std::ptrdiff_t>(last));
}

} // namespace

MarketService::MarketService(DemoCatalog& catalog, PriceFeed& feed)
    : m_catalog(catalog)
    , m_feed(feed)
{
    const struct
    {
        const char* email;
        const char* role;
    } demoUsers[] = {
        {"subscriber@example.com", "Subscriber"},
        {"trader@example.com", "Subscriber"},
        {"unconfirmed@example.com", "NotConfirmed"},
        {"unregistered@example.com", "NotRegistered"},
    };
    for (const auto& demo : demoUsers) {
        UserData& user = m_users[demo.email];
        user.role = demo.role;
        user.profile = defaultProfile();
    }
    // The first subscriber starts with a small watchlist and one alert.
    UserData& subscriber = m_users["subscriber@example.com"];
    subscriber.watchlist = {1001, 2001, 3001, 3101, 4001, 5001, 6001, 100001, 200001};
    subscriber.alerts[2001] = {Alert{m_nextAlertId++, QStringLiteral("Price"), 90.0}};

    m_promotion = QJsonObject{
        {"Title", "Markets at your fingertips"},
        {"Description", "Live prices, alerts and news for your portfolio."},
        {"Link", "https://example.com/promotion"},
        {"LastModifiedDate", static_cast<qint64>(nowSeconds() - nowSeconds() % 86400)},
        {"FormattedDescription",
         "<p>Follow <b>live prices</b>, set alerts and read the news of your products.</p>"},
        {"ShowButton", true},
        {"ButtonText", "Learn more"},
    };

    addApiRoutes();
    addControlRoutes();
}

void MarketService::install(httplib::Server& server)
{
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.Patch(".*", handler);
    server.set_payload_max_length(4 * 1024 * 1024);
}

void MarketService::route(const std::string& method, const std::string& pattern, Access access, Handler handler)
{
    m_routes.push_back(Route{method, std::regex(pattern), access, std::move(handler)});
}

std::string MarketService::roleOf(const std::string& email) const
{
    const auto user = m_users.find(email);
    return user == m_users.end() ? std::string("NotRegistered") : user->second.role;
}

void MarketService::keepRequest(const httplib::Request& req)
{
    QJsonObject query;
    for (const auto& [key, value] : req.params) {
        QJsonArray values = query.value(QString::fromStdString(key)).toArray();
        values.append(QString::fromStdString(value));
        query.insert(QString::fromStdString(key), values);
    }
    QJsonObject headers;
    for (const auto& [key, value] : req.headers) {
        headers.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    m_requests.append(QJsonObject{{"method", QString::fromStdString(req.method)},
                                  {"path", QString::fromStdString(req.path)},
                                  {"query", query},
                                  {"headers", headers},
                                  {"body", QString::fromStdString(req.body)}});
    while (static_cast<std::size_t>(m_requests.size()) > kKeptRequests) {
        m_requests.removeFirst();
    }
}

void MarketService::dispatch(const httplib::Request& req, httplib::Response& res)
{
    const bool isControl = req.path.rfind("/_control/", 0) == 0;
    if (!isControl) {
        {
            std::lock_guard lock(m_mutex);
            keepRequest(req);
        }
        const FaultInjector::Decision fault = m_faults.take(req.method, req.path);
        if (fault.delayMilliseconds > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMilliseconds));
        }
        if (fault.drop) {
            dropConnection(req);
            res.status = 500;
            return;
        }
        if (fault.status) {
            res.status = *fault.status;
            if (!fault.body.empty()) {
                res.set_content(fault.body, "application/json; charset=utf-8");
            }
            return;
        }
    }

    bool pathKnown = false;
    for (const Route& candidate : m_routes) {
        std::smatch match;
        if (!std::regex_match(req.path, match, candidate.pattern)) {
            continue;
        }
        pathKnown = true;
        if (candidate.method != req.method) {
            continue;
        }
        std::lock_guard lock(m_mutex);
        Call call{req, res, match, {}, nullptr};
        if (authorize(call, candidate.access)) {
            candidate.handler(call);
        }
        return;
    }
    if (pathKnown) {
        sendError(res, 405, QStringLiteral("Method not allowed"));
    } else {
        sendError(res, 404, QStringLiteral("No such route"));
    }
}

bool MarketService::authorize(Call& call, Access access)
{
    if (access == Access::Open) {
        return true;
    }
    const std::string header = call.req.get_header_value("Authorization");
    const std::string scheme = "bearer ";
    std::string lowered = header.substr(0, scheme.size());
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto session = lowered == scheme ? m_sessions.find(header.substr(scheme.size())) : m_sessions.end();
    if (session == m_sessions.end() || session->second.expiresAt <= nowSeconds()) {
        call.res.set_header("WWW-Authenticate", "Bearer");
        sendError(call.res, 401, header.empty() ? QStringLiteral("Missing access token")
                                                : QStringLiteral("Invalid or expired access token"));
        return false;
    }
    call.session = session->second;
    const auto user = m_users.find(call.session.email);
    call.user = user == m_users.end() ? nullptr : &user->second;
    if (access == Access::Subscriber && roleOf(call.session.email) != "Subscriber") {
        sendError(call.res, 403, QStringLiteral("Only subscribers may use this route"));
        return false;
    }
    return true;
}

QJsonObject MarketService::record(const Product& p, const UserData* user) const
{
    WireFormat::UserFlags flags;
    if (user) {
        flags.inWatchList = user->watchlist.count(p.id) > 0;
        const auto alerts = user->alerts.find(p.id);
        flags.notificationReceived = alerts != user->alerts.end() && !alerts->second.empty();
    }
    switch (p.kind) {
    case Kind::Share: {
        const auto warrants = m_catalog.derivatives(Kind::Warrant, p.id);
        const auto top = std::count_if(warrants.begin(), warrants.end(), [](const Product& w) { return w.isTop; });
        return WireFormat::share(p, flags, static_cast<int>(top));
    }
    case Kind::Index: return WireFormat::index(p, flags);
    case Kind::Etf: case Kind::MutualFund: return WireFormat::fund(p, flags);
    case Kind::CurrencyPair: case Kind::PreciousMetal: return WireFormat::pair(p, flags);
    case Kind::Crypto: return WireFormat::cryptoDetails(p, flags);
    case Kind::Warrant: {
        const auto underlying = m_catalog.product(p.underlyingId);
        return WireFormat::warrant(p, underlying ? underlying->title : QString(), flags);
    }
    case Kind::MiniFuture: return WireFormat::miniFuture(p, flags);
    }
    return {};
}

QJsonArray MarketService::records(const std::vector<Product>& products, const UserData* user) const
{
    QJsonArray array;
    for (const Product& p : products) {
        array.append(record(p, user));
    }
    return array;
}

std::optional<Product> MarketService::productOf(Call& call, const std::vector<Kind>& kinds) const
{
    std::optional<Product> product;
    if (const auto id = productIdOf(call.match[1].str())) {
        product = m_catalog.product(*id);
    }
    if (product && std::find(kinds.begin(), kinds.end(), product->kind) == kinds.end()) {
        product.reset();
    }
    if (!product) {
        sendError(call.res, 404, QStringLiteral("No such product"));
    }
    return product;
}

QJsonArray MarketService::alertsJson(const UserData& user, int productId) const
{
    QJsonArray array;
    const auto alerts = user.alerts.find(productId);
    if (alerts != user.alerts.end()) {
        for (const Alert& alert : alerts->second) {
            array.append(QJsonObject{{"Id", alert.id},
                                     {"ProductId", productId},
                                     {"Criterion", alert.criterion},
                                     {"Value", alert.value}});
        }
    }
    return array;
}

void MarketService::addApiRoutes()
{
    auto list = [this](Kind kind, const std::string& group) {
        return [this, kind, group](Call& call) {
            sendJson(call.res, 200, records(m_catalog.products(kind, group), call.user));
        };
    };
    auto details = [this](std::vector<Kind> kinds) {
        return [this, kinds](Call& call) {
            if (const auto product = productOf(call, kinds)) {
                sendJson(call.res, 200, record(*product, call.user));
            }
        };
    };

    route("POST", "/token", Access::Open, [this](Call& call) { token(call); });

    route("GET", "/api/Underlyings/SMI", Access::Token, list(Kind::Share, "SMI"));
    route("GET", "/api/Underlyings/MidCap", Access::Token, list(Kind::Share, "MidCap"));
    route("GET", "/api/Underlying/(\\d+)/", Access::Token, details({Kind::Share}));
    route("GET", "/api/Indices/external", Access::Token, list(Kind::Index, "external"));
    route("GET", "/api/Indices/SMI", Access::Token, list(Kind::Index, "SMI"));
    route("GET", "/api/Indices/MidCap", Access::Token, list(Kind::Index, "MidCap"));
    route("GET", "/api/Index/(\\d+)", Access::Token, details({Kind::Index}));
    route("GET", "/api/Funds/ETF", Access::Token, list(Kind::Etf, {}));
    route("GET", "/api/Funds/MutualFunds", Access::Token, list(Kind::MutualFund, {}));
    route("GET", "/api/Fund/(\\d+)/", Access::Token, details({Kind::Etf, Kind::MutualFund}));
    route("GET", "/api/Funds/Title/(ETF|MutualFunds)", Access::Token, [](Call& call) {
        const bool etf = call.match[1] == "ETF";
        sendJson(call.res, 200,
                 WireFormat::title(etf ? QStringLiteral("Exchange-traded funds") : QStringLiteral("Mutual funds"),
                                   nowSeconds()));
    });
    route("GET", "/api/CandlesticksGraph/(Smi|MidCap|Funds/ETF|Funds/MutualFunds)", Access::Token,
          [this](Call& call) {
              const std::string which = call.match[1];
              std::vector<Product> products = which == "Smi"      ? m_catalog.products(Kind::Share, "SMI")
                                              : which == "MidCap" ? m_catalog.products(Kind::Share, "MidCap")
                                              : which == "Funds/ETF" ? m_catalog.products(Kind::Etf)
                                                                     : m_catalog.products(Kind::MutualFund);
              QJsonArray array;
              for (const Product& p : products) {
                  array.append(WireFormat::candlestick(p));
              }
              sendJson(call.res, 200, array);
          });
    route("GET", "/api/PerformanceSeries/(\\d+)", Access::Token, [this](Call& call) {
        const auto product = productOf(call, kAllKinds);
        if (!product) {
            return;
        }
        const auto series = WireFormat::performance(*product, call.req.get_param_value("period"));
        if (!series) {
            sendError(call.res, 400, QStringLiteral("Unknown period"));
            return;
        }
        sendJson(call.res, 200, *series);
    });

    // Currency pairs, precious metals and cryptocurrencies, filtered by quote currency.
    route("GET", "/api/(CurrencyPairs|PreciousMetals|Cryptos)", Access::Token, [this](Call& call) {
        std::set<std::string> selected;
        for (const char* currency : {"CHF", "USD", "EUR"}) {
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
        const Kind kind = which == "CurrencyPairs" ? Kind::CurrencyPair
                          : which == "PreciousMetals" ? Kind::PreciousMetal
                                                      : Kind::Crypto;
        QJsonArray array;
        for (const Product& p : m_catalog.products(kind)) {
            if (selected.count(p.group)) {
                array.append(kind == Kind::Crypto ? WireFormat::cryptoListItem(p) : record(p, call.user));
            }
        }
        sendJson(call.res, 200, array);
    });
    route("GET", "/api/CurrencyPair/(\\d+)", Access::Token, details({Kind::CurrencyPair}));
    route("GET", "/api/PreciousMetal/(\\d+)", Access::Token, details({Kind::PreciousMetal}));
    route("GET", "/api/Crypto/(\\d+)", Access::Token, details({Kind::Crypto}));

    // Warrants and mini-futures.
    route("GET", "/api/Warrants", Access::Token, [this](Call& call) { warrants(call, Kind::Warrant); });
    route("GET", "/api/Warrant/(\\d+)", Access::Token, details({Kind::Warrant}));
    route("GET", "/api/Warrants/MostActive", Access::Subscriber, [this](Call& call) {
        auto all = m_catalog.derivatives(Kind::Warrant, 0);
        std::stable_sort(all.begin(), all.end(),
                         [](const Product& a, const Product& b) { return a.tradedVolume > b.tradedVolume; });
        all.resize(std::min<std::size_t>(all.size(), 10));
        sendJson(call.res, 200, records(all, call.user));
    });
    route("GET", "/api/ExtremeWarrantsFilterValues", Access::Token,
          [this](Call& call) { filterRanges(call, Kind::Warrant); });
    route("GET", "/api/UserWarrantsFilter", Access::Subscriber, [this](Call& call) { savedFilter(call, Kind::Warrant); });
    route("GET", "/api/MiniFutures", Access::Token, [this](Call& call) { warrants(call, Kind::MiniFuture); });
    route("GET", "/api/MiniFutures/(\\d+)", Access::Token, details({Kind::MiniFuture}));
    route("GET", "/api/ExtremeMiniFutureFilterValues", Access::Token,
          [this](Call& call) { filterRanges(call, Kind::MiniFuture); });
    route("GET", "/api/UserMiniFutureFilter", Access::Subscriber,
          [this](Call& call) { savedFilter(call, Kind::MiniFuture); });

    // Watchlist and search list.
    route("GET", "/api/WatchListInfo", Access::Subscriber, [this](Call& call) { watchlist(call); });
    route("GET", "/api/ProductsList", Access::Subscriber, [this](Call& call) { productsList(call); });
    route("POST", "/api/WatchListItem", Access::Subscriber, [this](Call& call) { changeWatchlist(call, true); });
    route("DELETE", "/api/WatchListItem", Access::Subscriber, [this](Call& call) { changeWatchlist(call, false); });

    // Alerts.
    route("GET", "/api/ManageAlerts", Access::Subscriber, [this](Call& call) {
        QJsonArray array;
        for (const auto& [productId, alerts] : call.user->alerts) {
            const auto product = m_catalog.product(productId);
            if (alerts.empty() || !product) {
                continue;
            }
            array.append(QJsonObject{{"ProductId", productId},
                                     {"ProductName", product->title},
                                     {"ProductType", WireFormat::alertProductType(product->kind)}});
        }
        sendJson(call.res, 200, array);
    });
    route("GET", "/api/Alerts/(\\d+)", Access::Subscriber, [this](Call& call) {
        if (const auto product = productOf(call, kAllKinds)) {
            sendJson(call.res, 200, alertsJson(*call.user, product->id));
        }
    });
    route("POST", "/api/Alerts/(\\d+)", Access::Subscriber, [this](Call& call) { saveAlerts(call); });
    route("DELETE", "/api/Alerts/(\\d+)", Access::Subscriber, [this](Call& call) {
        if (const auto product = productOf(call, kAllKinds)) {
            call.user->alerts.erase(product->id);
            sendJson(call.res, 200, QJsonObject{});
        }
    });
    route("DELETE", "/api/Alerts", Access::Subscriber, [](Call& call) {
        call.user->alerts.clear();
        sendJson(call.res, 200, QJsonObject{});
    });

    // News.
    route("GET", "/api/News", Access::Subscriber, [this](Call& call) { newsList(call); });
    auto newsItem = [this](Call& call) -> std::optional<DemoCatalog::NewsItem> {
        const auto id = productIdOf(call.match[1].str());
        for (const auto& item : m_catalog.news()) {
            if (id && item.id == *id && !call.user->deletedNews.count(item.id)) {
                return item;
            }
        }
        sendError(call.res, 404, QStringLiteral("No such news item"));
        return std::nullopt;
    };
    route("GET", "/api/News/(\\d+)", Access::Subscriber, [newsItem](Call& call) {
        if (const auto item = newsItem(call)) {
            call.user->readNews.insert(item->id);
            sendJson(call.res, 200, WireFormat::news(*item, true));
        }
    });
    route("DELETE", "/api/News/(\\d+)", Access::Subscriber, [newsItem](Call& call) {
        if (const auto item = newsItem(call)) {
            call.user->deletedNews.insert(item->id);
            sendJson(call.res, 200, QJsonObject{});
        }
    });

    // Promotion, profile, statistics, logout.
    route("GET", "/api/Promotion", Access::Token, [this](Call& call) { sendJson(call.res, 200, m_promotion); });
    route("GET", "/api/UserProfile", Access::Subscriber,
          [](Call& call) { sendJson(call.res, 200, call.user->profile); });
    route("PUT", "/api/UserProfile", Access::Subscriber, [this](Call& call) { saveProfile(call); });
    route("POST", "/api/Statistics/Save", Access::Token, [this](Call& call) {
        const auto body = jsonBody(call.req, call.res, false, QStringLiteral("The report must be a JSON object"));
        if (!body) {
            return;
        }
        m_statistics.append(body->object());
        sendJson(call.res, 200, QJsonObject{});
    });
    route("GET", "/api/Logout", Access::Token, [this](Call& call) {
        m_clientUsers.erase(call.session.clientId);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            it = it->second.clientId == call.session.clientId ? m_sessions.erase(it) : std::next(it);
        }
        sendJson(call.res, 200, QJsonObject{});
    });
}

void MarketService::token(Call& call)
{
    const httplib::Request& req = call.req;
    if (!hasContentType(req, "application/x-www-form-urlencoded")) {
        sendJson(call.res, 415, QJsonObject{{"error", "invalid_request"},
                                            {"error_description", "a form-encoded body is expected"}});
        return;
    }
    httplib::Params form;
    httplib::detail::parse_query_text(req.body, form);
    auto field = [&form](const char* key) -> std::optional<std::string> {
        const auto it = form.find(key);
        return it == form.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    if (field("grant_type") != std::optional<std::string>("identity")) {
        sendJson(call.res, 400, QJsonObject{{"error", "unsupported_grant_type"}});
        return;
    }
    const auto clientId = field("client_id");
    if (!clientId || clientId->empty()) {
        sendJson(call.res, 400, QJsonObject{{"error", "invalid_client"}});
        return;
    }
    // A login binds the installation to the address; a renewal keeps the binding it has.
    if (const auto email = field("email")) {
        const std::string address = normalisedEmail(*email);
        if (address.empty()) {
            m_clientUsers.erase(*clientId);
        } else {
            m_clientUsers[*clientId] = address;
        }
    }
    const auto bound = m_clientUsers.find(*clientId);
    const std::string email = bound == m_clientUsers.end() ? std::string() : bound->second;

    const std::string accessToken = newToken();
    m_sessions[accessToken] = Session{*clientId, email, nowSeconds() + kTokenLifetimeSeconds};
    QJsonObject reply{{"access_token", QString::fromStdString(accessToken)},
                      {"token_type", "bearer"},
                      {"expires_in", static_cast<qint64>(kTokenLifetimeSeconds)},
                      {"role", QString::fromStdString(roleOf(email))},
                      {"publicKey", QString::fromStdString(m_feed.publicKey())}};
    if (m_nextResetEmail) {
        reply.insert("resetEmail", *m_nextResetEmail);
        m_nextResetEmail.reset();
    }
    sendJson(call.res, 200, reply);
}

void MarketService::warrants(Call& call, Kind kind)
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
    const struct
    {
        const char* key;
        const char* jsonKey;
        bool integer;
    } numbers[] = {
        {"filter.maturityStartDate", "MaturityStartDate", true},
        {"filter.maturityEndDate", "MaturityEndDate", true},
        {"filter.strikePriceMin", "StrikePriceMin", false},
        {"filter.strikePriceMax", "StrikePriceMax", false},
        {"filter.tradedVolumeMin", "TradedVolumeMin", true},
        {"filter.tradedVolumeMax", nullptr, true},
        {"filter.distanceToStrikeMin", nullptr, false},
        {"filter.distanceToStrikeMax", nullptr, false},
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
    for (const Product& p : m_catalog.derivatives(kind, productId)) {
        auto outside = [&](const char* key, double value, bool isMin) {
            const auto bound = bounds.find(key);
            return bound != bounds.end() && (isMin ? value < bound->second : value > bound->second);
        };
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
        if (productId != 0) {
            filter.insert("ProductId", productId);
        }
        (isWarrant ? call.user->warrantFilters : call.user->miniFutureFilters)[productId] = filter;
    }
    sendJson(call.res, 200, records(pageOf(matching, page, size), call.user));
}

void MarketService::filterRanges(Call& call, Kind kind)
{
    const std::optional<int> productId = productIdQuery(call.req, call.res);
    if (!productId) {
        return;
    }
    const auto products = m_catalog.derivatives(kind, *productId);
    QJsonObject ranges;
    if (!products.empty()) {
        auto [minDate, maxDate] = std::pair<qint64, qint64>{INT64_MAX, 0};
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
        ranges.insert("DistanceToStrikeMin", std::round(minDistance * 100) / 100);
        ranges.insert("DistanceToStrikeMax", std::round(maxDistance * 100) / 100);
        if (kind == Kind::MiniFuture) {
            ranges.insert("IsOpenEnd", openEnd);
        }
    }
    if (*productId != 0) {
        if (const auto product = m_catalog.product(*productId)) {
            ranges.insert("ProductTitle", product->title);
        }
    }
    ranges.insert(kind == Kind::Warrant ? "WarrantsExist" : "MiniFutureExist", !products.empty());
    sendJson(call.res, 200, ranges);
}

void MarketService::savedFilter(Call& call, Kind kind)
{
    const std::optional<int> productId = productIdQuery(call.req, call.res);
    if (!productId) {
        return;
    }
    const auto& filters = kind == Kind::Warrant ? call.user->warrantFilters : call.user->miniFutureFilters;
    const auto filter = filters.find(*productId);
    if (filter == filters.end()) {
        sendError(call.res, 404, QStringLiteral("No saved filter"));
        return;
    }
    sendJson(call.res, 200, filter->second);
}

namespace {

// The nine sections of the watchlist and search-list replies, by product kind.
const struct
{
    const char* key;
    Kind kind;
} kSections[] = {
    {"Warrants", Kind::Warrant},       {"MiniFutures", Kind::MiniFuture},
    {"Underlyings", Kind::Share},      {"Etfs", Kind::Etf},
    {"MutualFunds", Kind::MutualFund}, {"Indexes", Kind::Index},
    {"CurrencyPairs", Kind::CurrencyPair}, {"PreciousMetals", Kind::PreciousMetal},
    {"Cryptos", Kind::Crypto},
};

} // namespace

void MarketService::watchlist(Call& call)
{
    QJsonObject reply;
    for (const auto& section : kSections) {
        QJsonArray array;
        for (int id : call.user->watchlist) {
            const auto product = m_catalog.product(id);
            if (product && product->kind == section.kind) {
                array.append(record(*product, call.user));
            }
        }
        reply.insert(QLatin1String(section.key), array);
    }
    sendJson(call.res, 200, reply);
}

void MarketService::productsList(Call& call)
{
    QJsonObject reply;
    for (const auto& section : kSections) {
        QJsonArray array;
        for (const Product& p : m_catalog.products(section.kind)) {
            array.append(WireFormat::listItem(p));
        }
        reply.insert(QLatin1String(section.key), array);
    }
    sendJson(call.res, 200, reply);
}

void MarketService::changeWatchlist(Call& call, bool add)
{
    const auto id = productIdOf(call.req.get_param_value("id"));
    if (!id || !m_catalog.product(*id)) {
        sendError(call.res, 404, QStringLiteral("No such product"));
        return;
    }
    if (add) {
        call.user->watchlist.insert(*id);
    } else {
        call.user->watchlist.erase(*id);
    }
    sendJson(call.res, 200, QJsonObject{});
}

void MarketService::saveAlerts(Call& call)
{
    const auto product = productOf(call, kAllKinds);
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
    std::vector<Alert> updated;
    for (const QJsonValue& element : body->array()) {
        const QJsonObject alert = element.toObject();
        qint64 id = 0, alertProduct = 0;
        const QString criterion = alert.value("Criterion").toString();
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
        const bool known = std::any_of(stored.begin(), stored.end(), [id](const Alert& a) { return a.id == id; });
        updated.push_back(Alert{id != 0 && known ? id : m_nextAlertId++, criterion, alert.value("Value").toDouble()});
    }
    stored = std::move(updated);
    sendJson(call.res, 200, alertsJson(*call.user, *productId));
}

void MarketService::newsList(Call& call)
{
    int page = 0, size = kDefaultPageSize;
    if (!readPaging(call.req, page, size)) {
        sendError(call.res, 400, QStringLiteral("Invalid value of filter.pageNumber or filter.pageSize"));
        return;
    }
    std::set<int> products;
    if (call.req.has_param("filter.productIds")) {
        const QString text = QString::fromStdString(call.req.get_param_value("filter.productIds"));
        for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto id = productIdOf(part.trimmed().toStdString());
            if (!id) {
                sendError(call.res, 400, QStringLiteral("Invalid value of filter.productIds"));
                return;
            }
            products.insert(*id);
        }
    }
    std::vector<DemoCatalog::NewsItem> items;
    for (const auto& item : m_catalog.news()) {
        const bool about = products.empty()
            || std::any_of(item.productIds.begin(), item.productIds.end(), [&](int id) { return products.count(id); });
        if (about && !call.user->deletedNews.count(item.id)) {
            items.push_back(item);
        }
    }
    QJsonArray array;
    for (const auto& item : pageOf(items, page, size)) {
        array.append(WireFormat::news(item, call.user->readNews.count(item.id) > 0));
    }
    sendJson(call.res, 200, array);
}

void MarketService::saveProfile(Call& call)
{
    const auto body = jsonBody(call.req, call.res, false, QStringLiteral("The profile must be a JSON object"));
    if (!body) {
        return;
    }
    const QJsonObject profile = body->object();
    const bool onlyNumber = call.req.get_param_value("saveOnlyNumber") == "true";
    if (onlyNumber) {
        if (profile.size() != 1 || !profile.value("TraderPhoneNumber").isString()) {
            sendError(call.res, 400, QStringLiteral("Only \"TraderPhoneNumber\" as a text is expected"));
            return;
        }
        call.user->profile.insert("TraderPhoneNumber", profile.value("TraderPhoneNumber"));
        sendJson(call.res, 200, call.user->profile);
        return;
    }
    const char* switches[] = {"IsNotificationForAlertsEnable", "IsNotificationForNewsEnable",
                              "IsNotificationForOnlyFXNewsEnable", "IsNotificationForOnlyFundNewsEnable"};
    int known = 0;
    for (const char* key : switches) {
        if (!profile.value(QLatin1String(key)).isBool()) {
            sendError(call.res, 400, QStringLiteral("\"%1\" must be a Boolean").arg(QLatin1String(key)));
            return;
        }
        ++known;
    }
    if (profile.contains("TraderPhoneNumber")) {
        if (!profile.value("TraderPhoneNumber").isString()) {
            sendError(call.res, 400, QStringLiteral("\"TraderPhoneNumber\" must be a text"));
            return;
        }
        ++known;
    }
    if (profile.size() != known) {
        sendError(call.res, 400, QStringLiteral("The profile has unknown keys"));
        return;
    }
    for (const char* key : switches) {
        call.user->profile.insert(QLatin1String(key), profile.value(QLatin1String(key)));
    }
    if (profile.contains("TraderPhoneNumber")) {
        call.user->profile.insert("TraderPhoneNumber", profile.value("TraderPhoneNumber"));
    }
    sendJson(call.res, 200, call.user->profile);
}

void MarketService::addControlRoutes()
{
    // Control bodies are JSON objects; an empty body counts as {}.
    auto object = [](Call& call) -> std::optional<QJsonObject> {
        if (call.req.body.empty()) {
            return QJsonObject{};
        }
        const auto body = parseBody(call.req);
        if (!body || !body->isObject()) {
            sendError(call.res, 400, QStringLiteral("A JSON object is expected"));
            return std::nullopt;
        }
        return body->object();
    };
    auto ok = [](Call& call) { sendJson(call.res, 200, QJsonObject{{"ok", true}}); };
    auto rule = [object](Call& call, const std::function<void(const QJsonObject&, const std::string&,
                                                                   const std::string&, int)>& arm) {
        const auto body = object(call);
        if (!body) {
            return false;
        }
        const std::string path = body->value("path").toString().toStdString();
        if (path.empty()) {
            sendError(call.res, 400, QStringLiteral("\"path\" is missing"));
            return false;
        }
        arm(*body, body->value("method").toString().toStdString(), path, body->value("count").toInt(1));
        return true;
    };

    route("POST", "/_control/fault", Access::Open, [this, rule, ok](Call& call) {
        const bool armed = rule(call, [this](const QJsonObject& body, const std::string& method,
                                             const std::string& path, int count) {
            const QJsonValue reply = body.value("body");
            const std::string text = reply.isUndefined() || reply.isNull() ? std::string()
                                     : reply.isString()                     ? reply.toString().toStdString()
                                                                            : toJson(reply).toStdString();
            m_faults.addStatus(method, path, count, body.value("status").toInt(500), text);
        });
        if (armed) {
            ok(call);
        }
    });
    route("POST", "/_control/delay", Access::Open, [this, rule, ok](Call& call) {
        if (rule(call, [this](const QJsonObject& body, const std::string& method, const std::string& path, int count) {
                m_faults.addDelay(method, path, count, body.value("milliseconds").toInt(1000));
            })) {
            ok(call);
        }
    });
    route("POST", "/_control/drop", Access::Open, [this, rule, ok](Call& call) {
        if (rule(call, [this](const QJsonObject&, const std::string& method, const std::string& path, int count) {
                m_faults.addDrop(method, path, count);
            })) {
            ok(call);
        }
    });
    route("POST", "/_control/clear", Access::Open, [this, ok](Call& call) {
        m_faults.clear();
        m_nextResetEmail.reset();
        ok(call);
    });
    route("POST", "/_control/expire-tokens", Access::Open, [this, ok](Call& call) {
        for (auto& [token, session] : m_sessions) {
            session.expiresAt = 0;
        }
        ok(call);
    });
    route("POST", "/_control/reset-email", Access::Open, [this, object, ok](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        if (!body->contains("value")) {
            sendError(call.res, 400, QStringLiteral("\"value\" is missing"));
            return;
        }
        m_nextResetEmail = body->value("value");
        ok(call);
    });
    route("POST", "/_control/users", Access::Open, [this, object, ok](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        const std::string email = normalisedEmail(body->value("email").toString().toStdString());
        const std::string role = body->value("role").toString().toStdString();
        if (email.empty() || std::find(std::begin(kRoles), std::end(kRoles), role) == std::end(kRoles)) {
            sendError(call.res, 400, QStringLiteral("\"email\" and a known \"role\" are expected"));
            return;
        }
        UserData& user = m_users[email];
        if (user.role.empty()) {
            user.profile = defaultProfile();
        }
        user.role = role;
        ok(call);
    });
    route("POST", "/_control/promotion", Access::Open, [this, object, ok](Call& call) {
        if (const auto body = object(call)) {
            for (auto it = body->begin(); it != body->end(); ++it) {
                if (it.value().isNull()) {
                    m_promotion.remove(it.key());
                } else {
                    m_promotion.insert(it.key(), it.value());
                }
            }
            ok(call);
        }
    });
    route("GET", "/_control/statistics", Access::Open, [this](Call& call) { sendJson(call.res, 200, m_statistics); });
    route("GET", "/_control/requests", Access::Open, [this](Call& call) { sendJson(call.res, 200, m_requests); });
    route("DELETE", "/_control/requests", Access::Open, [this, ok](Call& call) {
        m_requests = QJsonArray();
        ok(call);
    });

    // The price feed.
    route("POST", "/_control/feed/stop", Access::Open, [this, ok](Call& call) {
        m_feed.stop();
        ok(call);
    });
    route("POST", "/_control/feed/start", Access::Open, [this, ok](Call& call) {
        if (!m_feed.start()) {
            sendError(call.res, 500, QStringLiteral("The feed cannot bind its port"));
            return;
        }
        ok(call);
    });
    route("POST", "/_control/feed/rate", Access::Open, [this, object, ok](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        const double rate = body->value("perSecond").toDouble(-1);
        if (rate < 0 || rate > 100000) {
            sendError(call.res, 400, QStringLiteral("\"perSecond\" must be a number from 0 to 100000"));
            return;
        }
        m_feed.setRate(rate);
        ok(call);
    });
    route("POST", "/_control/feed/publish", Access::Open, [this, object, ok](Call& call) {
        const auto body = object(call);
        if (!body) {
            return;
        }
        if (!m_feed.isRunning()) {
            sendError(call.res, 409, QStringLiteral("The feed is stopped"));
            return;
        }
        if (body->contains("productId")) {
            if (!m_feed.publishProduct(body->value("productId").toInt(-1))) {
                sendError(call.res, 404, QStringLiteral("No such product"));
                return;
            }
            ok(call);
            return;
        }
        // "frames" as texts, or "base64Frames" for bytes that are no valid UTF-8.
        const bool base64 = body->contains("base64Frames");
        std::vector<std::string> frames;
        for (const QJsonValue& frame : body->value(base64 ? "base64Frames" : "frames").toArray()) {
            if (!frame.isString()) {
                frames.clear();
                break;
            }
            frames.push_back(base64 ? QByteArray::fromBase64(frame.toString().toLatin1()).toStdString()
                                    : frame.toString().toStdString());
        }
        if (frames.empty()) {
            sendError(call.res, 400, QStringLiteral("\"frames\", \"base64Frames\" or \"productId\" is expected"));
            return;
        }
        m_feed.publish(std::move(frames));
        ok(call);
    });
}

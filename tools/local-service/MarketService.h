#pragma once

#include "DemoCatalog.h"
#include "FaultInjector.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

class PriceFeed;

// The REST side of the local service: the token endpoint, the "api/" routes with their
// per-user state (watchlist, alerts, news marks, profile, saved filters, statistics reports) and
// the loopback control routes under "/_control/" that tests use to inject faults. One instance
// serves both the plain and the TLS server; handlers run on the servers' worker threads.
class MarketService
{
public:
    // catalog and feed are owned by main and outlive the service.
    MarketService(DemoCatalog& catalog, PriceFeed& feed);

    void install(httplib::Server& server);

private:
    enum class Access { Open, Token, Subscriber };

    struct Session
    {
        std::string clientId;
        std::string email;
        std::int64_t expiresAt = 0;
    };

    struct Alert
    {
        qint64 id = 0;
        QString criterion;
        double value = 0;
    };

    struct UserData
    {
        std::string role;
        std::set<int> watchlist;
        std::map<int, std::vector<Alert>> alerts;
        std::set<int> readNews;
        std::set<int> deletedNews;
        QJsonObject profile;
        std::map<int, QJsonObject> warrantFilters; // by product id, 0 for the list of all
        std::map<int, QJsonObject> miniFutureFilters;
    };

    struct Call
    {
        const httplib::Request& req;
        httplib::Response& res;
        std::smatch match;
        Session session;
        UserData* user = nullptr; // the caller's data when its address is a known user; guarded by m_mutex
    };

    using Handler = std::function<void(Call&)>;

    struct Route
    {
        std::string method;
        std::regex pattern;
        Access access;
        Handler handler;
    };

    void route(const std::string& method, const std::string& pattern, Access access, Handler handler);
    void addApiRoutes();
    void addControlRoutes();
    void dispatch(const httplib::Request& req, httplib::Response& res);
    bool authorize(Call& call, Access access);
    void keepRequest(const httplib::Request& req);
    std::string roleOf(const std::string& email) const;

    // Handlers (m_mutex held).
    void token(Call& call);
    void warrants(Call& call, DemoCatalog::Kind kind);
    void filterRanges(Call& call, DemoCatalog::Kind kind);
    void savedFilter(Call& call, DemoCatalog::Kind kind);
    void watchlist(Call& call);
    void productsList(Call& call);
    void changeWatchlist(Call& call, bool add);
    void saveAlerts(Call& call);
    void newsList(Call& call);
    void saveProfile(Call& call);

    // Wire records with the flags of the calling user (nullptr for none).
    QJsonObject record(const DemoCatalog::Product& product, const UserData* user) const;
    QJsonArray records(const std::vector<DemoCatalog::Product>& products, const UserData* user) const;
    // The product named by the route's first group if it is of one of the kinds; else a 404 reply.
    std::optional<DemoCatalog::Product> productOf(Call& call, const std::vector<DemoCatalog::Kind>& kinds) const;
    QJsonArray alertsJson(const UserData& user, int productId) const;

    DemoCatalog& m_catalog;
    PriceFeed& m_feed;
    FaultInjector m_faults;
    std::vector<Route> m_routes;

    std::mutex m_mutex;
    std::map<std::string, Session> m_sessions; // by access token
    std::map<std::string, std::string> m_clientUsers; // client id -> e-mail address of its last login
    std::map<std::string, UserData> m_users; // by e-mail address
    std::optional<QJsonValue> m_nextResetEmail;
    QJsonObject m_promotion;
    QJsonArray m_statistics;
    QJsonArray m_requests;
    qint64 m_nextAlertId = 1;
};

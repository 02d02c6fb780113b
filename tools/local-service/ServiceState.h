#pragma once

#include "DemoCatalog.h"
#include "FaultInjector.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class PriceFeed;

// What the routes of the local service share: the catalogue and the feed (owned by main), the
// fault rules, the sessions of the issued tokens and each user's data. The fault rules guard
// themselves; everything else is guarded by mutex, which the service holds while a handler runs.
// The demo users and the promotion are set up on construction.
struct ServiceState {
    struct Session {
        std::string clientId;
        std::string email;
        std::int64_t expiresAt = 0;
    };

    struct Alert {
        qint64 id = 0;
        QString criterion;
        double value = 0;
    };

    struct UserData {
        std::string role;
        std::set<int> watchlist;
        std::map<int, std::vector<Alert>> alerts;
        std::set<int> readNews;
        std::set<int> deletedNews;
        QJsonObject profile;
        std::map<int, QJsonObject> warrantFilters; // by product id, 0 for the list of all
        std::map<int, QJsonObject> miniFutureFilters;
    };

    ServiceState(DemoCatalog& demoCatalog, PriceFeed& priceFeed);

    // Adds a user with the default profile, or changes the role of a known one.
    void setRole(const std::string& email, const std::string& role);
    std::string roleOf(const std::string& email) const;

    // Wire records with the flags of the given user (nullptr for none).
    QJsonObject record(const DemoCatalog::Product& product, const UserData* user) const;
    QJsonArray records(const std::vector<DemoCatalog::Product>& products, const UserData* user) const;

    DemoCatalog& catalog;
    PriceFeed& feed;
    FaultInjector faults;

    std::mutex mutex;
    std::map<std::string, Session> sessions;        // by access token
    std::map<std::string, std::string> clientUsers; // client id -> e-mail address of its last login
    std::map<std::string, UserData> users;          // by e-mail address
    std::optional<QJsonValue> nextResetEmail;
    std::size_t seriesPoints = 0; // every performance series this long (WireFormat::longPerformance); 0: the demo's
    QJsonObject promotion;
    QJsonArray statistics;
    QJsonArray requests;
    qint64 nextAlertId = 1;
};

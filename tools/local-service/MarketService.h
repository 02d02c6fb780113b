#pragma once

#include "Router.h"
#include "ServiceState.h"

#include <httplib.h>

// The REST side of the local service: the token endpoint, the "api/" routes with their
// per-user state (watchlist, alerts, news marks, profile, saved filters, statistics reports) and
// the loopback control routes under "/_control/" that tests use to inject faults. The routes live
// in one file per resource (see RouteGroups.h); the service records each request, applies the
// armed faults, checks the caller's token and role and hands the request to its route. One
// instance serves both the plain and the TLS server; handlers run on the servers' worker threads,
// one at a time.
class MarketService
{
public:
    // catalog and feed are owned by main and outlive the service.
    MarketService(DemoCatalog& catalog, PriceFeed& feed);

    void install(httplib::Server& server);

private:
    void dispatch(const httplib::Request& req, httplib::Response& res);
    bool authorize(Router::Call& call, Router::Access access);
    void keepRequest(const httplib::Request& req);

    ServiceState state_;
    Router router_;
};

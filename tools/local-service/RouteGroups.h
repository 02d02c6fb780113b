#pragma once

class Router;
struct ServiceState;

// The routes of the local service by resource, one source file each ("<Resource>Routes.cpp").
// Each function adds its resource's routes to the router; the handlers keep a reference to the
// state, which must outlive the router. A new route goes into the file of its resource.

// Share, index and fund lists, fund titles, candlestick graphs, and the pair, metal and
// cryptocurrency lists.
void registerMarketsRoutes(Router& router, ServiceState& state);
// Product details of every kind, performance series, and the warrant and mini-future lists.
void registerProductsRoutes(Router& router, ServiceState& state);
// The extreme values of the warrant and mini-future filters and the users' saved filters.
void registerFilterRoutes(Router& router, ServiceState& state);
// The watchlist, the search list of all products, and alerts.
void registerWatchlistRoutes(Router& router, ServiceState& state);
// The news list and news items, read and deleted per user.
void registerNewsRoutes(Router& router, ServiceState& state);
// The token endpoint, logout, the user profile, the promotion and statistics reports.
void registerUserRoutes(Router& router, ServiceState& state);
// The loopback control routes under "/_control/": faults, tokens, users, promotion, the request
// log and the price feed.
void registerControlRoutes(Router& router, ServiceState& state);

/*
 * Takes every request of the installed methods through one path: record it, apply the armed
 * faults, find the route, check the caller, run the handler and, if asked, cut the reply. Control
 * requests skip the recording and the faults. The state mutex is held while a request is recorded
 * and again while it is authorized and handled, but not while a fault delays or holds it. The
 * handlers share the state and reach the caller's session and user through the Call that
 * authorize() fills in.
 */
#include "MarketService.h"

#include "RouteGroups.h"
#include "RouteSupport.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using RouteSupport::nowSeconds;
using RouteSupport::sendError;

namespace {

constexpr std::size_t kKeptRequests = 500;

// Ends the TCP connection of an exchange without a reply: the socket is found by its two ends.
void dropConnection(const httplib::Request& req)
{
    // Under TLS the socket can be had from the SSL object. It is shut down and not closed, because
    // the server still owns the descriptor and closes it itself.
    if (req.ssl) {
        ::shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
        return;
    }
    // A plain request carries only its ports, so the open descriptors of the process are searched;
    // this path exists on Linux.
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) {
        return;
    }
    while (dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        sockaddr_storage local {}, peer {};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Skips the standard streams, the entries "." and ".." (atoi gives 0), files that are no
        // sockets, and listening sockets, which have no peer.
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
            // Other address families, such as Unix sockets, get a value that equals no real port.
            return -1;
        };
        // The local port alone would match every connection to this server; the remote port
        // singles out the exchange.
        if (port(local) == req.local_port && port(peer) == req.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    ::closedir(dir);
}

} // namespace

// The routes keep references to state_, which is declared before router_ and so is built first and
// destroyed last.
MarketService::MarketService(DemoCatalog& catalog, PriceFeed& feed)
    : state_(catalog, feed)
{
    registerUserRoutes(router_, state_);
    registerMarketsRoutes(router_, state_);
    registerProductsRoutes(router_, state_);
    registerFilterRoutes(router_, state_);
    registerWatchlistRoutes(router_, state_);
    registerNewsRoutes(router_, state_);
    registerControlRoutes(router_, state_);
}

void MarketService::install(httplib::Server& server)
{
    // The handler captures this, so the service must outlive each server it is installed on. The
    // catch-all patterns leave routing, and the replies for unknown paths, to dispatch().
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.Patch(".*", handler);
    server.set_payload_max_length(4 * 1024 * 1024);
}

// Sends the first half of the reply's body, then closes the connection: with the whole length
// announced, or in chunks without the last. Sent as bytes the server does not compress, so the
// bytes on the wire are the cut body.
static void cutReply(httplib::Response& res, bool chunked)
{
    // The provider runs after this function has returned, so it shares ownership of the body
    // instead of pointing into the reply.
    auto body = std::make_shared<const std::string>(std::move(res.body));
    res.body.clear();
    // Headers are a multimap and setting the provider adds a content type, so the old one would be
    // sent as well.
    res.headers.erase("Content-Type");
    // Integer division: of an 11-byte body 5 bytes are sent, while the announced variant still
    // promises 11.
    const std::size_t half = body->size() / 2;
    const char* const type = "application/octet-stream";
    // A content provider that returns false ends the reply there and closes the connection.
    if (chunked) {
        res.set_chunked_content_provider(type, [body, half](std::size_t offset, httplib::DataSink& sink) {
            return offset < half && sink.write(body->data() + offset, half - offset);
        });
        return;
    }
    res.set_content_provider(
        body->size(), type, [body, half](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return offset < half && sink.write(body->data() + offset, std::min(length, half - offset));
        });
}

// The caller must hold state_.mutex, since the list of requests is shared by the worker threads.
void MarketService::keepRequest(const httplib::Request& req)
{
    QJsonObject query;
    // A key may occur more than once, so its values are gathered in an array: "a=1&a=2" is kept as
    // "a": ["1", "2"]. Headers below keep just one value per name.
    for (const auto& [key, value] : req.params) {
        QJsonArray values = query.value(QString::fromStdString(key)).toArray();
        values.append(QString::fromStdString(value));
        query.insert(QString::fromStdString(key), values);
    }
    QJsonObject headers;
    for (const auto& [key, value] : req.headers) {
        headers.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    state_.requests.append(QJsonObject { { "method", QString::fromStdString(req.method) },
                                         { "path", QString::fromStdString(req.path) },
                                         { "query", query },
                                         { "headers", headers },
                                         { "body", QString::fromStdString(req.body) },
                                         { "peerPort", req.remote_port } });
    // The newest request is at the end, so the oldest ones go first.
    while (static_cast<std::size_t>(state_.requests.size()) > kKeptRequests) {
        state_.requests.removeFirst();
    }
}

void MarketService::dispatch(const httplib::Request& req, httplib::Response& res)
{
    const bool isControl = req.path.rfind("/_control/", 0) == 0;
    FaultInjector::Decision::Cut pendingCut = FaultInjector::Decision::Cut::None;
    if (!isControl) {
        {
            // Locked for the recording alone. If the lock lasted through the delay or hold below,
            // other requests, the releasing control request among them, could not run.
            std::lock_guard lock(state_.mutex);
            keepRequest(req);
        }
        const FaultInjector::Decision fault = state_.faults.take(req.method, req.path);
        if (fault.delayMilliseconds > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMilliseconds));
        }
        state_.faults.waitForRelease(fault, std::chrono::minutes(1));
        // A drop wins over a status or cut taken for the same request.
        if (fault.drop) {
            dropConnection(req);
            res.status = 500;
            return;
        }
        pendingCut = fault.cut;
        // A canned status replaces the route altogether: no lookup, no token check and no handler,
        // though a cut still applies to the canned body.
        if (fault.status) {
            res.status = *fault.status;
            if (!fault.location.empty()) {
                res.set_header("Location", fault.location);
            }
            if (!fault.body.empty()) {
                res.set_content(fault.body, "application/json; charset=utf-8");
            }
            if (pendingCut != FaultInjector::Decision::Cut::None) {
                cutReply(res, pendingCut == FaultInjector::Decision::Cut::Chunked);
            }
            return;
        }
    }

    const FaultInjector::Decision::Cut cut = isControl ? FaultInjector::Decision::Cut::None : pendingCut;
    std::smatch match;
    bool pathKnown = false;
    // The match refers into req.path, which outlives the handler call. pathKnown separates a wrong
    // method (405) from an unknown path (404).
    const Router::Route* route = router_.find(req.method, req.path, match, pathKnown);
    if (!route) {
        if (pathKnown) {
            sendError(res, 405, QStringLiteral("Method not allowed"));
        } else {
            sendError(res, 404, QStringLiteral("No such route"));
        }
        return;
    }
    {
        // Held over both steps, because authorize() stores a pointer into the user map that the
        // handler then uses.
        std::lock_guard lock(state_.mutex);
        Router::Call call { req, res, match, {}, nullptr };
        if (authorize(call, route->access)) {
            route->handler(call);
        }
    }
    if (cut != FaultInjector::Decision::Cut::None) {
        cutReply(res, cut == FaultInjector::Decision::Cut::Chunked);
    }
}

bool MarketService::authorize(Router::Call& call, Router::Access access)
{
    // Open routes run with an empty session and a null user, even if a token was sent.
    if (access == Router::Access::Open) {
        return true;
    }
    const std::string header = call.req.get_header_value("Authorization");
    const std::string scheme = "bearer ";
    std::string lowered = header.substr(0, scheme.size());
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    auto& sessions = state_.sessions;
    // The scheme is compared without regard to case, the token exactly as sent: "BEARER abc" looks
    // up "abc". The second substr runs only after the scheme has matched, so the header is long
    // enough for it.
    const auto session = lowered == scheme ? sessions.find(header.substr(scheme.size())) : sessions.end();
    // A session counts as expired in the very second of expiresAt.
    if (session == sessions.end() || session->second.expiresAt <= nowSeconds()) {
        call.res.set_header("WWW-Authenticate", "Bearer");
        sendError(call.res, 401,
                  header.empty() ? QStringLiteral("Missing access token")
                                 : QStringLiteral("Invalid or expired access token"));
        return false;
    }
    call.session = session->second;
    const auto user = state_.users.find(call.session.email);
    // A session whose user is not in the map still passes for token routes, so their handlers must
    // cope with a null user.
    call.user = user == state_.users.end() ? nullptr : &user->second;
    // The role is looked up on each request and not fixed by the token. A valid token with the
    // wrong role gives 403, a bad token 401.
    if (access == Router::Access::Subscriber && state_.roleOf(call.session.email) != "Subscriber") {
        sendError(call.res, 403, QStringLiteral("Only subscribers may use this route"));
        return false;
    }
    return true;
}

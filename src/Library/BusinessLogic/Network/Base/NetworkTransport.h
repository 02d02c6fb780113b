#pragma once

#include "Library/BusinessLogic/Network/Base/ForbiddenHandler.h"
#include "Library/BusinessLogic/Network/Base/HTTPHeaders.h"
#include "Library/BusinessLogic/Network/Base/HTTPMethod.h"
#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/BusinessLogic/Network/Base/RequestResult.h"
#include "Library/BusinessLogic/Network/Base/TokenRenewal.h"
#include "Library/BusinessLogic/Network/Base/URLEncoding.h"
#include "Library/Constants/Errors/Single.h"
#include "Library/Logger/Logger.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

// The one place where the application talks HTTP to the REST service. Each operation returns a
// cold stream: every subscription runs its own exchange (reachability, bearer token, sending,
// status mapping, token renewal and repeats) and delivers one reply body (JsonReply: read as
// JSON, an object or a list) or one error, on the main thread. The body is not parsed here. Disposing of a subscription
// does not cancel the exchange.
//
// Exchanges run on the main thread, which owns the network access manager; subscriptions from
// other threads are posted to it. The transport keeps no record of exchanges in flight: each
// exchange carries everything it needs to be sent again.
//
// TLS certificates are always verified: against the system's trusted authorities, and the extra
// authorities that the bundle entry "extraCACertificateFiles" names (none in production; the
// local service's throw-away CA in the demo). Reading the system's authorities parses every
// certificate of the machine, and reading the first certificate loads the TLS library, which
// together take a good part of a start: with extra authorities (or their files) both run on a
// thread of its own from the moment they are set, and a request that is ready to go before the
// reading ends waits for it on the event loop, so every request trusts the same authorities.
//
// A reply body is kept in memory only up to kMaxReplyBodyBytes: a longer one, whether its length
// is announced or it simply keeps coming, is abandoned and the exchange fails as if the connection
// had dropped.
//
// Redirects are followed only within the origin (scheme, host and port) of the request: one to
// any other origin is refused before anything is sent there, and the exchange fails as a client
// failure. The bearer token and the token form go only over https, or to a loopback address
// (the local service's plain HTTP): to any other address the exchange fails before it sends.
//
// Besides the time-out, which counts silence, every request has a deadline for the whole
// exchange (twice the time-out unless set), so that a reply that trickles in ends as well: it
// fails as a time-out.
//
// The token renewal is a collaborator the composition root gives. Without one, every step that
// needs a renewal (a request that needs a token while none is stored, a 401 reply) ends the
// exchange with the unauthorized error, and nothing more is sent.
class NetworkTransport : public std::enable_shared_from_this<NetworkTransport>
{
public:
    // Builds the caller's own request for the formed address; no request means the transport
    // builds a plain one.
    using RequestBlock = std::function<std::optional<QNetworkRequest>(const QUrl&)>;

    // The transfer time-out of every request.
    static constexpr std::chrono::milliseconds kRequestTimeout { 60'000 };
    // How often one exchange is sent again after a time-out, and after a 401 followed by a
    // successful token renewal. Once used up, the last error is delivered.
    static constexpr int kMaxTimeoutRepeats = 2;
    static constexpr int kMaxUnauthorizedRepeats = 1;

    // The token endpoint. A request to it never renews the token (it is the renewal) and is
    // never handed to the refused-session handler.
    static constexpr const char* kTokenPath = "token";

    // The most bytes of one reply body kept, far above any reply of the service.
    static constexpr qint64 kMaxReplyBodyBytes = 32 * 1024 * 1024;

    // The bundle entry: a list of PEM files of authorities trusted besides the system's.
    static constexpr const char* kExtraCACertificateFilesKey = "extraCACertificateFiles";

    // The shared transport, created on first use with the base address of the bundle entry
    // "serverBaseURL" (the empty text when the entry is missing), the extra authorities of the
    // entry "extraCACertificateFiles", and no token renewal.
    static std::shared_ptr<NetworkTransport> shared();
    // Replaces the shared transport (tests and start-up only).
    static void setShared(std::shared_ptr<NetworkTransport> transport);

    explicit NetworkTransport(QString serverBaseURL, std::shared_ptr<TokenRenewal> tokenRenewal = {});
    ~NetworkTransport();

    NetworkTransport(const NetworkTransport&) = delete;
    NetworkTransport& operator=(const NetworkTransport&) = delete;

    // The REST base address; route paths are appended to it with nothing in between.
    const QString& serverBaseURL() const { return serverBaseURL_; }

    // The refused-session handler, set by the composition root. Without one, a refused request
    // ends with the forbidden error.
    void setForbiddenHandler(std::shared_ptr<ForbiddenHandler> handler);

    // The token renewal, set by the composition root (or given at construction); none makes every
    // renewal step fail with the unauthorized error.
    void setTokenRenewal(std::shared_ptr<TokenRenewal> tokenRenewal);

    // Replaces the transfer time-out (tests).
    void setRequestTimeout(std::chrono::milliseconds timeout);
    // Replaces the deadline of one whole request (tests); without it, twice the time-out.
    void setRequestDeadline(std::chrono::milliseconds deadline);
    std::chrono::milliseconds requestDeadline() const;

    // Certificate authorities trusted besides the system's, for every request from now on. The
    // system's are read on a thread of their own (see above); this returns at once.
    void setExtraCertificateAuthorities(const QList<QSslCertificate>& authorities);
    // The same for the authorities of PEM files (loadCertificateAuthorities), which are read on
    // that thread too, before the system's: the first certificate read loads the TLS library.
    void setExtraCertificateAuthorityFiles(const QStringList& files);
    // What requests of the service's address space trust: the system's authorities and the extra
    // ones, or empty when there are no extra ones (Qt's default configuration applies). Other
    // downloads from the service (pictures) use the same. Waits for the system's authorities
    // while they are still being read (they are by the time a reply has come).
    const QList<QSslCertificate>& trustedAuthorities();

    // How many requests are still waiting for their answer.
    int requestsInFlight() const;
    // The certificates of PEM files. A file that is missing, unreadable or holds no certificate is
    // logged and left out, so that the system's authorities alone are trusted for it.
    static QList<QSslCertificate> loadCertificateAuthorities(const QStringList& files);

    // Replaces the reply body limit (tests).
    void setMaxReplyBodyBytes(qint64 bytes);
    // The most bytes of one reply body this transport has held at once (tests, diagnostics).
    qint64 largestReplyBodyKept() const { return largestReplyBodyKept_; }

    // A request with URL-form parameters. needsToken: renew the token first when none is
    // stored. handleForbidden: hand a 403 to the refused-session handler instead of failing.
    Single<JsonReply> requestWith(const QString& path, HTTPMethod httpMethod, URLEncoding encoding,
                                  const std::optional<QJsonObject>& parameters, const HTTPHeaders& headers,
                                  bool needsToken, bool handleForbidden);

    // A request with a JSON body (an object or a list). Always needs a token; succeeds only on
    // a 2xx reply; never renews after a 401, never hands over a 403, never repeats.
    Single<JsonReply> send(const QString& path, HTTPMethod httpMethod, const std::optional<QJsonValue>& parameters,
                           const HTTPHeaders& headers, RequestBlock requestBlock = {});

    // The HTTP status map of requestWith: the error a status stands for, none for a success
    // (also for no status).
    static std::optional<ErrorBuilder> mapStatusCode(std::optional<int> statusCode);
    // The status map of send: every status outside 2xx is an error; statuses the map above
    // leaves alone become the bad-request error (4xx) or the server error (all others).
    static std::optional<ErrorBuilder> mapSendStatusCode(int statusCode);

    // "Authorization: Bearer <token>" when a token is stored, then the caller's headers, each
    // replacing a field of the same name (any case) in its place or appended.
    static HTTPHeaders makeHeaders(const HTTPHeaders& headers);

    // The JSON body of send, compact; none when the value is not an object or a list or holds a
    // number JSON cannot carry (infinite or not a number).
    static std::optional<QByteArray> serializeBody(const QJsonValue& parameters);

    // The log entry of a reply body that is logged (category apiResponse): the address, then
    // " - Response JSON: " and the body's JSON text as the server sent it without the blanks
    // outside its strings (members, escapes and numbers as they came), or status and size for a
    // body that does not read as a JSON object or list (NativeJSONMapper::bodyForm, the rule the
    // reply's reading keeps). Built from the body's text without a parsed tree; for a long body
    // only the start that an entry keeps is made, the rest counted by its length.
    static Logger::MessageStart responseLogEntry(const QUrl& url, int status, const QByteArray& body);

    // The error the transport delivers for a failure of the HTTP client (no HTTP reply).
    static ErrorBuilder clientError(int networkError, const QString& description);
    // Whether an error is one of the HTTP client's own (made by clientError: no HTTP reply).
    static bool isClientError(const ErrorBuilder& error);
    // Whether an error is the client's time-out.
    static bool isTimeoutError(const ErrorBuilder& error);
    // Whether an error is that of a reply abandoned for its size (a client failure too).
    static bool isReplyTooLargeError(const ErrorBuilder& error);
    // Whether an error is that of a redirect to another origin, which is never followed.
    static bool isRefusedRedirectError(const ErrorBuilder& error);
    // Whether an error is that of a request that would have sent the token in clear.
    static bool isCleartextTokenError(const ErrorBuilder& error);

    // Whether two addresses share scheme, host and port (default ports filled in).
    static bool isSameOrigin(const QUrl& one, const QUrl& other);
    // Whether the token may go to an address: https, or a loopback address.
    static bool mayCarryToken(const QUrl& url);

private:
    struct Exchange;
    struct Reply;

    void startRequest(const std::shared_ptr<Exchange>& exchange);
    void startSend(const std::shared_ptr<Exchange>& exchange);
    // Waits (on the event loop) until the stored token can be read, then renewalStep().
    void tokenStep(const std::shared_ptr<Exchange>& exchange);
    // Renews the token first when the exchange needs one and none is stored, then dispatches.
    void renewalStep(const std::shared_ptr<Exchange>& exchange);
    void dispatch(const std::shared_ptr<Exchange>& exchange);
    // Starts the reading of the system's authorities and the extra ones the function gives, on a
    // thread of its own; with no function, or none given, only Qt's default configuration applies.
    void readAuthorities(std::function<QList<QSslCertificate>()> extraAuthorities);
    // Whether the trusted authorities are known (taken over from their reading once it ended).
    bool authoritiesKnown();
    // Sends the exchanges that waited for the authorities.
    void authoritiesRead();
    QNetworkRequest makeRequest(const Exchange& exchange) const;
    void watchBodySize(QNetworkReply* reply, const std::shared_ptr<QByteArray>& body, bool announcedLengthCounts);
    bool takeAvailable(QNetworkReply* reply, QByteArray& body);
    void onReply(const std::shared_ptr<Exchange>& exchange, QNetworkReply* reply, QByteArray body);
    void handle(const std::shared_ptr<Exchange>& exchange, const Reply& reply,
                std::function<void(K::RequestResult)> completion);
    void handleSendReply(const std::shared_ptr<Exchange>& exchange, const Reply& reply);
    void deliverBody(const std::shared_ptr<Exchange>& exchange, const Reply& reply);
    QNetworkAccessManager* manager();

    QString serverBaseURL_;
    std::shared_ptr<ForbiddenHandler> forbiddenHandler_;
    std::shared_ptr<TokenRenewal> tokenRenewal_;
    std::chrono::milliseconds requestTimeout_ = kRequestTimeout;
    std::optional<std::chrono::milliseconds> requestDeadline_;
    // The system's authorities and the extra ones; empty when there are no extra ones (requests
    // then keep Qt's default configuration, which loads the system's authorities on demand).
    QList<QSslCertificate> trustedAuthorities_;
    // Their reading while it runs (the system's authorities and the extra ones), and the
    // exchanges ready to be sent meanwhile, in order.
    std::future<QList<QSslCertificate>> authoritiesReading_;
    // Counts the readings started, so that the end of one no longer wanted is told apart.
    quint64 authoritiesGeneration_ = 0;
    std::vector<std::shared_ptr<Exchange>> waitingForAuthorities_;
    qint64 maxReplyBodyBytes_ = kMaxReplyBodyBytes;
    qint64 largestReplyBodyKept_ = 0;
    // Created on the main thread on first use and parented to the application object, which
    // deletes it at exit; the pointer then reads null.
    QPointer<QNetworkAccessManager> manager_;
};

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonText.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Network/Base/StoredToken.h"
#include "Library/BusinessLogic/Network/Base/URLFormEncoder.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/MainQueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// The managers live on the application, and each runs a network thread of its own. Those threads
// must stop while the application still exists: an event that one of them delivers while the
// application is being torn down finds none, and the process crashes on its way out.
const QLatin1String kManagerName("NetworkTransportManager");

void deleteManagers()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        qDeleteAll(application->findChildren<QNetworkAccessManager*>(kManagerName, Qt::FindDirectChildrenOnly));
    }
}

constexpr const char* kClientErrorDomain = "QNetworkReply.NetworkError";
// Set on a reply that the transport aborted because its transfer stalled for the time-out.
constexpr const char* kTimedOutProperty = "transportTimedOut";
// Set on a reply that the transport aborted because its body grew past the limit.
constexpr const char* kTooLargeProperty = "transportReplyTooLarge";
// Set on a reply that the transport aborted because it redirected to another origin.
constexpr const char* kRedirectRefusedProperty = "transportRedirectRefused";
// The most bytes Qt holds of a reply that the transport has not read yet; the rest waits in the
// socket.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

std::mutex sharedMutex;
std::shared_ptr<NetworkTransport> sharedTransport;

// Replies of these routes carry credentials (the access token and the feed's key; the trader's
// phone number): their bodies are never logged, only status and size.
bool carriesCredentials(const QString& path)
{
    return path == QLatin1String(NetworkTransport::kTokenPath) || path.startsWith(QLatin1String("api/UserProfile"));
}

bool isBodyless(HTTPMethod method)
{
    return method == HTTPMethod::get || method == HTTPMethod::head || method == HTTPMethod::delete_;
}

bool holdsOnlyFiniteNumbers(const QJsonValue& value)
{
    if (value.isDouble()) {
        return std::isfinite(value.toDouble());
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(),
                           [](const QJsonValue& element) { return holdsOnlyFiniteNumbers(element); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(),
                           [](const QJsonValue& member) { return holdsOnlyFiniteNumbers(member); });
    }
    return true;
}

void logClientFailure(const ErrorBuilder& error, const QUrl& url)
{
    Logger::log(
        [error, url] {
            return error.localizedDescription() + QStringLiteral(" - ") + url.toString(QUrl::FullyEncoded);
        },
        Logger::LogType::apiError, Logger::Level::error);
}

void logStatusError(const QUrl& url, int status)
{
    Logger::log(
        [url, status] {
            return url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Error code: ") + QString::number(status);
        },
        Logger::LogType::apiError, Logger::Level::error);
}

} // namespace

// One exchange: everything needed to send the request (again) and to deliver its one event.
struct NetworkTransport::Exchange {
    explicit Exchange(Single<JsonReply>::Emitter streamEmitter)
        : emitter(std::move(streamEmitter))
    {
    }

    bool isSend = false;
    QString path;
    HTTPMethod method = HTTPMethod::get;
    URLEncoding encoding = URLEncoding::methodDependent;
    std::optional<QJsonObject> parameters; // requestWith
    std::optional<QByteArray> body;        // send
    HTTPHeaders headers;
    bool needsToken = true;
    bool handleForbidden = false;
    RequestBlock requestBlock;

    QString address;
    int timeoutRepeats = 0;
    int unauthorizedRepeats = 0;
    Single<JsonReply>::Emitter emitter;
};

// A reply as the HTTP client delivers it.
struct NetworkTransport::Reply {
    QUrl url; // the address of the request as sent
    std::optional<int> statusCode;
    QByteArray body;
    std::optional<ErrorBuilder> clientError; // set when no HTTP reply was obtained
};

std::shared_ptr<NetworkTransport> NetworkTransport::shared()
{
    std::lock_guard lock(sharedMutex);
    if (!sharedTransport) {
        const Bundle& bundle = Bundle::main();
        auto transport = std::make_shared<NetworkTransport>(bundle.string(QStringLiteral("serverBaseURL")));
        transport->setExtraCertificateAuthorityFiles(
            bundle.stringArray(QString::fromLatin1(kExtraCACertificateFilesKey)));
        sharedTransport = std::move(transport);
    }
    return sharedTransport;
}

void NetworkTransport::setShared(std::shared_ptr<NetworkTransport> transport)
{
    std::lock_guard lock(sharedMutex);
    sharedTransport = std::move(transport);
}

NetworkTransport::NetworkTransport(QString serverBaseURL, std::shared_ptr<TokenRenewal> tokenRenewal)
    : serverBaseURL_(std::move(serverBaseURL))
    , tokenRenewal_(std::move(tokenRenewal))
{
}

NetworkTransport::~NetworkTransport()
{
    // Deleted on the main thread's event loop: replies that have just finished are still
    // delivered to the manager's internals before it goes.
    if (manager_) {
        manager_->deleteLater();
    }
}

int NetworkTransport::requestsInFlight() const
{
    if (!manager_) {
        return 0;
    }
    const QList<QNetworkReply*> replies = manager_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    return int(
        std::count_if(replies.begin(), replies.end(), [](const QNetworkReply* reply) { return reply->isRunning(); }));
}

void NetworkTransport::setForbiddenHandler(std::shared_ptr<ForbiddenHandler> handler)
{
    forbiddenHandler_ = std::move(handler);
}

void NetworkTransport::setTokenRenewal(std::shared_ptr<TokenRenewal> tokenRenewal)
{
    tokenRenewal_ = std::move(tokenRenewal);
}

void NetworkTransport::setRequestTimeout(std::chrono::milliseconds timeout)
{
    requestTimeout_ = timeout;
}

void NetworkTransport::setRequestDeadline(std::chrono::milliseconds deadline)
{
    requestDeadline_ = deadline;
}

std::chrono::milliseconds NetworkTransport::requestDeadline() const
{
    return requestDeadline_.value_or(2 * requestTimeout_);
}

void NetworkTransport::setExtraCertificateAuthorities(const QList<QSslCertificate>& authorities)
{
    if (authorities.isEmpty()) {
        readAuthorities({});
        return;
    }
    readAuthorities([authorities] { return authorities; });
}

void NetworkTransport::setExtraCertificateAuthorityFiles(const QStringList& files)
{
    if (files.isEmpty()) {
        readAuthorities({});
        return;
    }
    readAuthorities([files] { return loadCertificateAuthorities(files); });
}

void NetworkTransport::readAuthorities(std::function<QList<QSslCertificate>()> extraAuthorities)
{
    // A reading still under way is for authorities no longer wanted: it ends unused.
    authoritiesReading_ = {};
    trustedAuthorities_.clear();
    if (!extraAuthorities) {
        authoritiesRead();
        return;
    }
    // A request given authorities of its own no longer loads the system's on demand, so they are
    // given with them. Reading them parses every certificate of the machine, and the first
    // certificate read loads the TLS library: both happen off the main thread.
    const quint64 generation = ++authoritiesGeneration_;
    authoritiesReading_ = std::async(
        std::launch::async, [extraAuthorities = std::move(extraAuthorities), generation, weakSelf = weak_from_this()] {
            QList<QSslCertificate> trusted = extraAuthorities();
            if (!trusted.isEmpty()) {
                trusted = QSslConfiguration::systemCaCertificates() + trusted;
            }
            // Told before this function has returned, so before the future holds the result: the
            // main thread waits the moment that is left, else the exchanges waiting would stay so.
            MainQueue::async([weakSelf, generation] {
                if (const auto self = weakSelf.lock()) {
                    if (self->authoritiesGeneration_ == generation && self->authoritiesReading_.valid()) {
                        self->authoritiesReading_.wait();
                    }
                    self->authoritiesRead();
                }
            });
            return trusted;
        });
}

const QList<QSslCertificate>& NetworkTransport::trustedAuthorities()
{
    if (authoritiesReading_.valid()) {
        trustedAuthorities_ = authoritiesReading_.get();
    }
    return trustedAuthorities_;
}

bool NetworkTransport::authoritiesKnown()
{
    if (authoritiesReading_.valid()
        && authoritiesReading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        trustedAuthorities_ = authoritiesReading_.get();
    }
    return !authoritiesReading_.valid();
}

void NetworkTransport::authoritiesRead()
{
    if (!authoritiesKnown()) {
        return; // the reading of authorities set since
    }
    std::vector<std::shared_ptr<Exchange>> waiting;
    waiting.swap(waitingForAuthorities_);
    for (const std::shared_ptr<Exchange>& exchange : waiting) {
        dispatch(exchange);
    }
}

QList<QSslCertificate> NetworkTransport::loadCertificateAuthorities(const QStringList& files)
{
    QList<QSslCertificate> authorities;
    for (const QString& file : files) {
        QList<QSslCertificate> certificates;
        const QFileInfo info(file);
        if (info.isFile() && info.isReadable()) {
            certificates = QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
            certificates.removeIf([](const QSslCertificate& certificate) { return certificate.isNull(); });
        }
        if (certificates.isEmpty()) {
            Logger::log(
                [file] {
                    return QStringLiteral("The certificate authority file \"%1\" is missing, unreadable or holds no "
                                          "PEM certificate; only the system's authorities are trusted for it")
                        .arg(file);
                },
                Logger::LogType::default_, Logger::Level::error);
            continue;
        }
        authorities += certificates;
    }
    return authorities;
}

void NetworkTransport::setMaxReplyBodyBytes(qint64 bytes)
{
    maxReplyBodyBytes_ = bytes;
}

Single<JsonReply> NetworkTransport::requestWith(const QString& path, HTTPMethod httpMethod, URLEncoding encoding,
                                                const std::optional<QJsonObject>& parameters,
                                                const HTTPHeaders& headers, bool needsToken, bool handleForbidden)
{
    auto self = shared_from_this();
    return Single<JsonReply>::create(
        [self, path, httpMethod, encoding, parameters, headers, needsToken, handleForbidden](auto emitter) {
            auto exchange = std::make_shared<Exchange>(emitter);
            exchange->path = path;
            exchange->method = httpMethod;
            exchange->encoding = encoding;
            exchange->parameters = parameters;
            exchange->headers = headers;
            exchange->needsToken = needsToken;
            exchange->handleForbidden = handleForbidden;
            MainQueue::asyncOrNow([self, exchange] { self->startRequest(exchange); });
        });
}

Single<JsonReply> NetworkTransport::send(const QString& path, HTTPMethod httpMethod,
                                         const std::optional<QJsonValue>& parameters, const HTTPHeaders& headers,
                                         RequestBlock requestBlock)
{
    auto self = shared_from_this();
    return Single<JsonReply>::create([self, path, httpMethod, parameters, headers, requestBlock](auto emitter) {
        auto exchange = std::make_shared<Exchange>(emitter);
        exchange->isSend = true;
        exchange->path = path;
        exchange->method = httpMethod;
        exchange->headers = headers;
        exchange->requestBlock = requestBlock;
        if (parameters) {
            exchange->body = serializeBody(*parameters);
            if (!exchange->body) {
                // A request never goes without the body it was given.
                emitter.onError(ErrorBuilder(K::ErrorsConstant::badRequest));
                return;
            }
        }
        MainQueue::asyncOrNow([self, exchange] { self->startSend(exchange); });
    });
}

void NetworkTransport::startRequest(const std::shared_ptr<Exchange>& exchange)
{
    if (!NetworkReachability::isConnected()) {
        exchange->emitter.onError(ErrorBuilder(K::ErrorsConstant::noInternetConnection));
        return;
    }
    exchange->address = serverBaseURL_ + exchange->path;
    Logger::log([address = exchange->address] { return QStringLiteral("Request to: ") + address; },
                Logger::LogType::apiRequest, Logger::Level::info);
    tokenStep(exchange);
}

void NetworkTransport::startSend(const std::shared_ptr<Exchange>& exchange)
{
    exchange->address = serverBaseURL_ + exchange->path;
    if (!QUrl(exchange->address, QUrl::StrictMode).isValid()) {
        exchange->emitter.onError(ErrorBuilder(K::ErrorsConstant::badRequest));
        return;
    }
    tokenStep(exchange);
}

void NetworkTransport::tokenStep(const std::shared_ptr<Exchange>& exchange)
{
    // The secret store may still be answering the start's reads: the main thread goes on
    // meanwhile, and the request follows once the stored token can be read.
    Keychain::shared().whenReadable({ QString::fromLatin1(StoredToken::kUserTokenKey) },
                                    [self = shared_from_this(), exchange] { self->renewalStep(exchange); });
}

void NetworkTransport::renewalStep(const std::shared_ptr<Exchange>& exchange)
{
    auto proceed = [self = shared_from_this(), exchange] {
        // send tests reachability after the token step; requestWith tested it at subscription.
        if (exchange->isSend && !NetworkReachability::isConnected()) {
            exchange->emitter.onError(ErrorBuilder(K::ErrorsConstant::noInternetConnection));
            return;
        }
        self->dispatch(exchange);
    };
    const bool needsRenewal = (exchange->isSend || exchange->needsToken) && !StoredToken::userToken();
    if (!needsRenewal) {
        proceed();
        return;
    }
    if (!tokenRenewal_) {
        exchange->emitter.onError(ErrorBuilder(K::ErrorsConstant::unauthorized));
        return;
    }
    tokenRenewal_->refreshToken([exchange, proceed](const TokenRenewal::Outcome& outcome) {
        if (!outcome.succeeded()) {
            exchange->emitter.onError(*outcome.error);
            return;
        }
        proceed();
    });
}

QNetworkRequest NetworkTransport::makeRequest(const Exchange& exchange) const
{
    QUrl url(exchange.address);
    QNetworkRequest request;
    if (exchange.isSend && exchange.requestBlock) {
        if (std::optional<QNetworkRequest> built = exchange.requestBlock(url)) {
            request = *built;
            // The header fields are the transport's list alone.
            const QList<QByteArray> names = request.rawHeaderList();
            for (const QByteArray& name : names) {
                request.setRawHeader(name, QByteArray());
            }
            request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
        }
    }
    if (request.url().isEmpty()) {
        if (!exchange.isSend && exchange.parameters && exchange.encoding == URLEncoding::methodDependent
            && isBodyless(exchange.method)) {
            const QByteArray query = URLFormEncoder::encode(*exchange.parameters);
            if (!query.isEmpty()) {
                QByteArray encoded = url.toEncoded();
                encoded += url.hasQuery() ? '&' : '?';
                encoded += query;
                url = QUrl::fromEncoded(encoded);
            }
        }
        request.setUrl(url);
    }
    if (request.transferTimeout() == 0) {
        request.setTransferTimeout(static_cast<int>(requestTimeout_.count()));
    }
    // The token request sends its form only: the bearer of the session it renews (expired, or
    // another user's) has nothing to do there.
    const HTTPHeaders headers = exchange.path == QLatin1String(kTokenPath) ? exchange.headers
                                                                           : makeHeaders(exchange.headers);
    for (const HTTPHeaders::Field& field : headers.fields()) {
        request.setRawHeader(field.first.toUtf8(), field.second.toUtf8());
    }
    if (!trustedAuthorities_.isEmpty()) {
        // Added to what the request trusts already; peer verification stays as it is (on).
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(trustedAuthorities_);
        request.setSslConfiguration(tls);
    }
    return request;
}

void NetworkTransport::dispatch(const std::shared_ptr<Exchange>& exchange)
{
    if (!authoritiesKnown() || !waitingForAuthorities_.empty()) {
        // Sent once the reading has ended (authoritiesRead), in the order the exchanges came.
        waitingForAuthorities_.push_back(exchange);
        authoritiesRead();
        return;
    }
    QNetworkRequest request = makeRequest(*exchange);
    QByteArray body;
    if (exchange->isSend) {
        body = exchange->body.value_or(QByteArray());
    } else if (exchange->parameters && (exchange->encoding == URLEncoding::httpBody || !isBodyless(exchange->method))) {
        body = URLFormEncoder::encode(*exchange->parameters);
        if (request.rawHeader("Content-Type").isEmpty()) {
            request.setRawHeader("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
        }
    }
    if ((request.hasRawHeader("Authorization") || exchange->path == QLatin1String(kTokenPath))
        && !mayCarryToken(request.url())) {
        // Nothing is sent: the token would travel in clear.
        const ErrorBuilder error = clientError(
            QNetworkReply::ProtocolUnknownError,
            QStringLiteral("The access token is sent only over https (or to a loopback address); check the "
                           "address in the setting \"serverBaseURL\"."));
        logClientFailure(error, request.url());
        exchange->emitter.onError(error);
        return;
    }
    // Each redirect is checked before it is followed (redirected() below).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkAccessManager* network = manager();
    if (!network) {
        // Only at process exit, after the application object is gone.
        exchange->emitter.onError(
            clientError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")));
        return;
    }
    // The transfer time-out is kept by the transport itself rather than by Qt: Qt reports an
    // expired transfer exactly like a cancelled one, and only a time-out may be repeated.
    const int timeout = request.transferTimeout();
    request.setTransferTimeout(0);
    const QUrl origin = request.url();
    QNetworkReply* reply = exchange->method == HTTPMethod::head
        ? network->head(request)
        : network->sendCustomRequest(request, httpMethodName(exchange->method), body);
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    idle->setInterval(timeout);
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle, qOverload<>(&QTimer::start));
    QObject::connect(reply, &QNetworkReply::downloadProgress, idle, qOverload<>(&QTimer::start));
    QObject::connect(idle, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    idle->start();
    // The whole exchange, however steadily its bytes come.
    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    whole->setInterval(requestDeadline_ ? *requestDeadline_ : std::chrono::milliseconds(2LL * timeout));
    QObject::connect(whole, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    whole->start();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin](const QUrl& target) {
        if (isSameOrigin(origin, origin.resolved(target))) {
            reply->redirectAllowed();
            return;
        }
        reply->setProperty(kRedirectRefusedProperty, true);
        reply->abort();
    });
    auto received = std::make_shared<QByteArray>();
    watchBodySize(reply, received, exchange->method != HTTPMethod::head);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [self = shared_from_this(), exchange, reply, idle, whole, received] {
                         idle->stop();
                         whole->stop();
                         reply->deleteLater();
                         self->onReply(exchange, reply, std::move(*received));
                     });
}

void NetworkTransport::watchBodySize(QNetworkReply* reply, const std::shared_ptr<QByteArray>& body,
                                     bool announcedLengthCounts)
{
    reply->setReadBufferSize(kReadBufferBytes);
    if (announcedLengthCounts) {
        // A HEAD reply announces the length of a body it does not carry.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [self = shared_from_this(), reply] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > self->maxReplyBodyBytes_) {
                reply->setProperty(kTooLargeProperty, true);
                reply->abort();
            }
        });
    }
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [self = shared_from_this(), reply, body] { self->takeAvailable(reply, *body); });
}

bool NetworkTransport::takeAvailable(QNetworkReply* reply, QByteArray& body)
{
    if (reply->property(kTooLargeProperty).toBool()) {
        return false;
    }
    const qint64 available = reply->bytesAvailable();
    if (body.size() + available > maxReplyBodyBytes_) {
        // Nothing past the limit is read; the transfer ends here.
        reply->setProperty(kTooLargeProperty, true);
        if (!reply->isFinished()) {
            reply->abort();
        }
        return false;
    }
    if (available > 0) {
        // Room for the fast parser to read past the body's end, so that it parses the body where
        // it lies instead of copying it. A body of announced length gets its whole room at once:
        // growing step by step would copy it each step, and two copies of a large body would be
        // held for a moment.
        if (body.capacity() == 0) {
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            const qint64 length = announced.isValid() ? announced.toLongLong() : 0;
            if (length > available && length <= maxReplyBodyBytes_) {
                ParsedJson::reserveWithPadding(body, length);
            }
        }
        ParsedJson::reserveWithPadding(body, available);
        body += reply->read(available);
        largestReplyBodyKept_ = std::max(largestReplyBodyKept_, static_cast<qint64>(body.size()));
    }
    return true;
}

void NetworkTransport::onReply(const std::shared_ptr<Exchange>& exchange, QNetworkReply* networkReply, QByteArray body)
{
    Reply reply;
    reply.url = networkReply->request().url();
    const QVariant status = networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = networkReply->error();
    // Errors below 100 are the network layer's (no connection, time-out, TLS); Qt also reports
    // HTTP error statuses as reply errors, but those are normal replies here.
    const bool networkLayerError = error != QNetworkReply::NoError && error < 100;
    // What is still unread is taken under the same limit.
    if (networkReply->property(kRedirectRefusedProperty).toBool()) {
        reply.clientError = clientError(
            QNetworkReply::InsecureRedirectError,
            QStringLiteral("The reply redirects to another origin, which is not followed."));
    } else if (!takeAvailable(networkReply, body)) {
        // Ends like a dropped connection: a client failure, never repeated.
        reply.clientError = clientError(QNetworkReply::UnknownContentError,
                                        QStringLiteral("The reply is larger than %1 bytes.").arg(maxReplyBodyBytes_));
    } else if (!status.isValid() || networkLayerError) {
        const bool timedOut = error == QNetworkReply::TimeoutError
            || (error == QNetworkReply::OperationCanceledError && networkReply->property(kTimedOutProperty).toBool());
        if (timedOut) {
            reply.clientError = clientError(QNetworkReply::TimeoutError, QStringLiteral("The request timed out."));
        } else {
            reply.clientError = clientError(error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError
                                                                            : error,
                                            networkReply->errorString());
        }
    } else {
        reply.statusCode = status.toInt();
        reply.body = std::move(body);
    }

    if (exchange->isSend) {
        handleSendReply(exchange, reply);
        return;
    }
    handle(exchange, reply, [self = shared_from_this(), exchange](K::RequestResult result) {
        if (const auto* value = std::get_if<QJsonValue>(&result)) {
            exchange->emitter.onValue(JsonReply::fromValue(*value));
        } else if (const auto* failure = std::get_if<ErrorBuilder>(&result)) {
            exchange->emitter.onError(*failure);
        } else {
            self->tokenStep(exchange);
        }
    });
}

void NetworkTransport::handle(const std::shared_ptr<Exchange>& exchange, const Reply& reply,
                              std::function<void(K::RequestResult)> completion)
{
    if (reply.clientError) {
        logClientFailure(*reply.clientError, reply.url);
        if (isTimeoutError(*reply.clientError) && exchange->timeoutRepeats < kMaxTimeoutRepeats) {
            ++exchange->timeoutRepeats;
            completion(K::RequestResultRetry {});
        } else {
            completion(*reply.clientError);
        }
        return;
    }

    const std::optional<ErrorBuilder> mapped = mapStatusCode(reply.statusCode);
    if (!mapped) {
        deliverBody(exchange, reply);
        return;
    }
    logStatusError(reply.url, *reply.statusCode);

    const bool tokenRoute = exchange->path == QLatin1String(kTokenPath);
    // Without a renewal the 401 ends the exchange with its own (unauthorized) error.
    if (mapped->is(K::ErrorsConstant::unauthorized) && !tokenRoute
        && exchange->unauthorizedRepeats < kMaxUnauthorizedRepeats && tokenRenewal_) {
        tokenRenewal_->refreshToken([exchange, completion](const TokenRenewal::Outcome& outcome) {
            if (!outcome.succeeded()) {
                completion(*outcome.error);
                return;
            }
            ++exchange->unauthorizedRepeats;
            completion(K::RequestResultRetry {});
        });
        return;
    }
    if (mapped->is(K::ErrorsConstant::forbidden) && exchange->handleForbidden && !tokenRoute && forbiddenHandler_) {
        forbiddenHandler_->handle(completion);
        return;
    }
    completion(*mapped);
}

void NetworkTransport::handleSendReply(const std::shared_ptr<Exchange>& exchange, const Reply& reply)
{
    if (reply.clientError) {
        logClientFailure(*reply.clientError, reply.url);
        exchange->emitter.onError(*reply.clientError);
        return;
    }
    if (const std::optional<ErrorBuilder> mapped = mapSendStatusCode(*reply.statusCode)) {
        logStatusError(reply.url, *reply.statusCode);
        exchange->emitter.onError(*mapped);
        return;
    }
    deliverBody(exchange, reply);
}

void NetworkTransport::deliverBody(const std::shared_ptr<Exchange>& exchange, const Reply& reply)
{
    // The body is handed on as it came: it is parsed where it is read, off the main thread.
    if (carriesCredentials(exchange->path)) {
        Logger::log(
            [url = reply.url, status = *reply.statusCode, size = reply.body.size()] {
                return url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Response: status ")
                    + QString::number(status) + QStringLiteral(", ") + QString::number(size) + QStringLiteral(" bytes");
            },
            Logger::LogType::apiResponse, Logger::Level::info);
    } else if (!reply.body.isEmpty()) {
        // The body is shared with the builder, not copied; its entry is written on the log's
        // thread.
        Logger::logDeferredStart([url = reply.url, status = *reply.statusCode,
                                  body = reply.body] { return responseLogEntry(url, status, body); },
                                 Logger::LogType::apiResponse, Logger::Level::info);
    }
    exchange->emitter.onValue(JsonReply(reply.body));
}

Logger::MessageStart NetworkTransport::responseLogEntry(const QUrl& url, int status, const QByteArray& body)
{
    if (NativeJSONMapper::bodyForm(body) != NativeJSONMapper::BodyForm::objectOrList) {
        return { url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Response: status ") + QString::number(status)
                     + QStringLiteral(", ") + QString::number(body.size())
                     + QStringLiteral(" bytes, not a JSON object or list"),
                 0,
                 {} };
    }
    // The entry in UTF-8 (an encoded address is ASCII), as much of it as the log reads of a long
    // message: the entry keeps its start, and redaction reads a little further (in UTF-16 units,
    // see LogWorker::entryText).
    QByteArray head = url.toEncoded() + " - Response JSON: ";
    const qint64 written = std::max<qint64>(
        0, Logger::kMaxEntryMessageBytes + Logger::kRedactedPastCutBytes - head.size());
    JsonText::Start text = JsonText::compactStart(body, written, std::move(head));
    return { QString(), text.bytesAfter, std::move(text.utf8) };
}

std::optional<ErrorBuilder> NetworkTransport::mapStatusCode(std::optional<int> statusCode)
{
    if (!statusCode) {
        return std::nullopt;
    }
    const int status = *statusCode;
    if (status >= 501) {
        return ErrorBuilder(K::ErrorsConstant::serverError);
    }
    switch (status) {
    case 400: return ErrorBuilder(K::ErrorsConstant::badRequest);
    case 401: return ErrorBuilder(K::ErrorsConstant::unauthorized);
    case 403: return ErrorBuilder(K::ErrorsConstant::forbidden);
    case 404: return ErrorBuilder(K::ErrorsConstant::notFound);
    case 415: return ErrorBuilder(K::ErrorsConstant::unsupportedMediaType);
    case 500: return ErrorBuilder(K::ErrorsConstant::serverError);
    default: return std::nullopt;
    }
}

std::optional<ErrorBuilder> NetworkTransport::mapSendStatusCode(int statusCode)
{
    if (std::optional<ErrorBuilder> mapped = mapStatusCode(statusCode)) {
        return mapped;
    }
    if (statusCode >= 200 && statusCode < 300) {
        return std::nullopt;
    }
    return ErrorBuilder(statusCode >= 400 && statusCode < 500 ? K::ErrorsConstant::badRequest
                                                              : K::ErrorsConstant::serverError);
}

HTTPHeaders NetworkTransport::makeHeaders(const HTTPHeaders& headers)
{
    HTTPHeaders result;
    if (const std::optional<QString> token = StoredToken::userToken()) {
        result.add(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
    }
    for (const HTTPHeaders::Field& field : headers.fields()) {
        result.add(field.first, field.second);
    }
    return result;
}

std::optional<QByteArray> NetworkTransport::serializeBody(const QJsonValue& parameters)
{
    if (!holdsOnlyFiniteNumbers(parameters)) {
        return std::nullopt;
    }
    if (parameters.isObject()) {
        return QJsonDocument(parameters.toObject()).toJson(QJsonDocument::Compact);
    }
    if (parameters.isArray()) {
        return QJsonDocument(parameters.toArray()).toJson(QJsonDocument::Compact);
    }
    return std::nullopt;
}

ErrorBuilder NetworkTransport::clientError(int networkError, const QString& description)
{
    return ErrorBuilder::otherError(QString::fromLatin1(kClientErrorDomain), networkError, description);
}

bool NetworkTransport::isClientError(const ErrorBuilder& error)
{
    return error.domain() == QLatin1String(kClientErrorDomain);
}

bool NetworkTransport::isTimeoutError(const ErrorBuilder& error)
{
    return error.domain() == QLatin1String(kClientErrorDomain) && error.code() == QNetworkReply::TimeoutError;
}

bool NetworkTransport::isReplyTooLargeError(const ErrorBuilder& error)
{
    return error.domain() == QLatin1String(kClientErrorDomain) && error.code() == QNetworkReply::UnknownContentError;
}

bool NetworkTransport::isRefusedRedirectError(const ErrorBuilder& error)
{
    return error.domain() == QLatin1String(kClientErrorDomain) && error.code() == QNetworkReply::InsecureRedirectError;
}

bool NetworkTransport::isCleartextTokenError(const ErrorBuilder& error)
{
    return error.domain() == QLatin1String(kClientErrorDomain) && error.code() == QNetworkReply::ProtocolUnknownError;
}

bool NetworkTransport::isSameOrigin(const QUrl& one, const QUrl& other)
{
    const auto defaultPort = [](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        return scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    };
    return one.isValid() && other.isValid() && one.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0
        && one.host().compare(other.host(), Qt::CaseInsensitive) == 0
        && one.port(defaultPort(one)) == other.port(defaultPort(other));
}

bool NetworkTransport::mayCarryToken(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    if (scheme != QLatin1String("http")) {
        return false;
    }
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QNetworkAccessManager* NetworkTransport::manager()
{
    if (!manager_) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) {
            return nullptr;
        }
        static QPointer<QCoreApplication> cleanedUpBy;
        if (cleanedUpBy != application) {
            qAddPostRoutine(deleteManagers);
            cleanedUpBy = application;
        }
        manager_ = new QNetworkAccessManager(application);
        manager_->setObjectName(kManagerName);
    }
    return manager_.data();
}

// The transport's exchanges against the local service over HTTPS.
#include "LocalServiceFixture.h"
#include "SocketsFacade/LogCapture.h"

#include "Library/BusinessLogic/Network/Base/ForbiddenHandler.h"
#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"
#include "Platform/Core/MainQueue.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QSet>

#include <thread>

namespace {

using K::ErrorsConstant;

// These tests drive the transport's two calls, requestWith and send, against a local HTTPS service
// and compare both the outcome and the requests the service logged. Faults and delays are queued
// on the service before a call, and the keychain holds the token that becomes the bearer. The
// calls differ: requestWith renews the token after a 401, repeats after a time-out and can pass a
// 403 to a handler, while send does none of these. Since the keychain and the request log are
// shared state, tests prepare or empty them before counting.
const QJsonObject kConflict { { "Message", "The alert already exists" } };

class TransportExchangeTest : public LocalServiceTest
{
protected:
    // By default it neither insists on a token nor passes a 403 on, so a test turns on just the
    // behaviour it examines.
    StreamEvent<QJsonValue> getPromotion(bool needsToken = false, bool handleForbidden = false)
    {
        return awaitEvent(transport_->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                                  std::nullopt, {}, needsToken, handleForbidden));
    }

    // Callers store a token beforehand when they want the put itself to go out, because send needs
    // one.
    StreamEvent<QJsonValue> putProfile()
    {
        const QJsonObject body { { "IsNotificationForAlertsEnable", true } };
        return awaitEvent(transport_->send("api/UserProfile", HTTPMethod::put, QJsonValue(body),
                                           { { "Content-Type", "application/json" } }));
    }

    // A session the service accepts, made by a real renewal.
    void renewToken()
    {
        bool done = false;
        // The callback fires for a failed renewal too, so done only says that it ended. The
        // keychain check below is what proves success.
        AuthorizationHandler::refreshToken([&done](const AuthorizationHandler::Outcome&) { done = true; });
        ASSERT_TRUE(spinUntil([&done] { return done; }));
        ASSERT_TRUE(keychain(StoredSettings::kUserTokenKey));
    }
};

// One row serves both calls. An empty error means that a value is expected; send has no value
// column because its success is always the empty list.
struct StatusRow {
    int status;
    QJsonValue body;                           // undefined: no body
    std::optional<ErrorsConstant> requestWith; // none: the value below
    QJsonValue requestWithValue;
    std::optional<ErrorsConstant> send;
};

const QJsonValue kNoBody;

// The calls part ways on statuses without an error of their own: for 409 and 422 requestWith
// delivers the body as a value and for 429 an empty list, while send reports badRequest. A 200
// whose text is null or 42, neither object nor array, becomes an empty list.
std::vector<StatusRow> statusRows()
{
    const QJsonValue emptyList = QJsonArray();
    return {
        { 400, kNoBody, ErrorsConstant::badRequest, {}, ErrorsConstant::badRequest },
        { 403, kNoBody, ErrorsConstant::forbidden, {}, ErrorsConstant::forbidden },
        { 404, kNoBody, ErrorsConstant::notFound, {}, ErrorsConstant::notFound },
        { 415, kNoBody, ErrorsConstant::unsupportedMediaType, {}, ErrorsConstant::unsupportedMediaType },
        { 500, kNoBody, ErrorsConstant::serverError, {}, ErrorsConstant::serverError },
        { 502, kNoBody, ErrorsConstant::serverError, {}, ErrorsConstant::serverError },
        { 503, kNoBody, ErrorsConstant::serverError, {}, ErrorsConstant::serverError },
        { 409, kConflict, std::nullopt, kConflict, ErrorsConstant::badRequest },
        { 422, kConflict, std::nullopt, kConflict, ErrorsConstant::badRequest },
        { 429, kNoBody, std::nullopt, emptyList, ErrorsConstant::badRequest },
        { 204, kNoBody, std::nullopt, emptyList, std::nullopt },
        { 200, QJsonValue(QStringLiteral("null")), std::nullopt, emptyList, std::nullopt },
        { 200, QJsonValue(QStringLiteral("42")), std::nullopt, emptyList, std::nullopt },
    };
}

// Requests one after another travel on one kept-alive connection (one TLS handshake), as a live
// list's refresh does every few seconds.
TEST_F(TransportExchangeTest, RequestsOneAfterAnotherShareOneConnection)
{
    constexpr int kRequests = 12;
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_TRUE(getPromotion().value) << "request " << i;
    }
    const QList<QJsonObject> sent = requests(QStringLiteral("GET"), QStringLiteral("/api/Promotion"));
    // More than twelve can be logged: with no token stored, a 401 on the first call leads to a
    // renewal and a repeat.
    ASSERT_GE(sent.size(), kRequests);
    QSet<int> ports;
    // Looks at the last twelve only. With 13 logged, mid(1) skips the first.
    for (const QJsonObject& request : sent.mid(sent.size() - kRequests)) {
        // The port is the client's end of the connection, so a new connection would show up as a
        // second port.
        ports.insert(request.value("peerPort").toInt());
    }
    EXPECT_EQ(ports.size(), 1) << "connections opened: " << ports.size();
}

TEST_F(TransportExchangeTest, RequestWithStatusMap)
{
    for (const StatusRow& row : statusRows()) {
        // The count of 1 lets the fault answer just the next request, so it is used up before the
        // next row sets its own.
        fault("GET", "/api/Promotion", row.status, 1, row.body);
        const StreamEvent<QJsonValue> event = getPromotion();
        SCOPED_TRACE(row.status);
        ASSERT_TRUE(event.arrived());
        if (row.requestWith) {
            ASSERT_TRUE(event.error);
            EXPECT_EQ(event.error->errorConstant(), row.requestWith);
        } else {
            ASSERT_TRUE(event.value);
            EXPECT_EQ(*event.value, row.requestWithValue);
        }
    }
}

TEST_F(TransportExchangeTest, SendSucceedsOnlyOn2xx)
{
    // A token must be there from the start, or send would need a renewal and the check for no
    // token requests at the end would fail.
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    std::vector<StatusRow> rows = statusRows();
    // Added only here, because requestWith answers a 401 with a renewal and a repeat, not with a
    // plain error.
    rows.push_back({ 401, kNoBody, {}, {}, ErrorsConstant::unauthorized });
    for (const StatusRow& row : rows) {
        fault("PUT", "/api/UserProfile", row.status, 1, row.body);
        const StreamEvent<QJsonValue> event = putProfile();
        SCOPED_TRACE(row.status);
        ASSERT_TRUE(event.arrived());
        if (row.send) {
            ASSERT_TRUE(event.error);
            EXPECT_EQ(event.error->errorConstant(), row.send) << ::testing::PrintToString(*event.error);
        } else {
            ASSERT_TRUE(event.value);
            // A body is not handed on: even the 200 with the text 42 ends as an empty list.
            EXPECT_EQ(*event.value, QJsonValue(QJsonArray()));
        }
    }
    // A 401 on send never renews the token.
    EXPECT_TRUE(requests("POST", "/token").isEmpty());
}

TEST_F(TransportExchangeTest, SendBodyAndHeadersReachTheService)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    // The forced 200 lets the put succeed although "stored" is not a token from a renewal.
    fault("PUT", "/api/UserProfile", 200);
    ASSERT_TRUE(putProfile().value);
    const QList<QJsonObject> sent = requests("PUT", "/api/UserProfile");
    ASSERT_EQ(sent.size(), 1);
    // The body is compared as exact text, so it must be compact JSON with no added spaces.
    EXPECT_EQ(sent[0].value("body").toString(), QStringLiteral(R"({"IsNotificationForAlertsEnable":true})"));
    EXPECT_EQ(header(sent[0], "Authorization"), QStringLiteral("Bearer stored"));
    EXPECT_EQ(header(sent[0], "Content-Type"), QStringLiteral("application/json"));
}

TEST_F(TransportExchangeTest, UnserializableSendBodyFailsBeforeAnythingIsSent)
{
    // With a token present, the failure below can come only from the body, and no renewal adds a
    // request to the log.
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    // JSON has no form for infinity. The call must fail instead of sending some replacement value.
    const QJsonObject body { { "Price", std::numeric_limits<double>::infinity() } };
    const auto event = awaitEvent(transport_->send("api/Statistics/Save", HTTPMethod::post, QJsonValue(body), {}));
    ASSERT_TRUE(event.error);
    EXPECT_EQ(event.error->errorConstant(), ErrorsConstant::badRequest);
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(TransportExchangeTest, UnauthorizedRenewsAndRepeatsOnceWithTheNewBearer)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stale"));
    // Only the first request is refused, so the repeat can succeed.
    fault("GET", "/api/Promotion", 401);
    // The renewal happens even though the request did not ask for a token: the 401 alone sets it
    // off.
    const auto event = getPromotion(/*needsToken*/ false);
    ASSERT_TRUE(event.value);
    EXPECT_TRUE(event.value->toObject().contains("Title"));

    const QList<QJsonObject> all = requests();
    // The order is the refused request, the renewal, then the repeat. A fourth entry would mean a
    // further renewal or repeat.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].value("path").toString(), QStringLiteral("/api/Promotion"));
    EXPECT_EQ(header(all[0], "Authorization"), QStringLiteral("Bearer stale"));
    EXPECT_EQ(all[1].value("path").toString(), QStringLiteral("/token"));
    EXPECT_EQ(all[2].value("path").toString(), QStringLiteral("/api/Promotion"));
    const std::optional<QString> renewed = keychain(StoredSettings::kUserTokenKey);
    ASSERT_TRUE(renewed);
    EXPECT_NE(*renewed, QStringLiteral("stale"));
    // The repeat has to read the keychain again. Reusing the first request's header would send
    // "Bearer stale" a second time.
    EXPECT_EQ(header(all[2], "Authorization"), QStringLiteral("Bearer ") + *renewed);
}

TEST_F(TransportExchangeTest, SecondUnauthorizedAfterRenewalEndsTheExchange)
{
    // A count of -1 keeps the fault in place, so the repeat after the renewal is refused as well.
    fault("GET", "/api/Promotion", 401, -1);
    const auto event = getPromotion();
    ASSERT_TRUE(event.error);
    EXPECT_EQ(event.error->errorConstant(), ErrorsConstant::unauthorized);
    // Two requests and one renewal: the second 401 is final, which is what stops an endless cycle.
    EXPECT_EQ(requests("GET", "/api/Promotion").size(), 2);
    EXPECT_EQ(requests("POST", "/token").size(), 1);
}

TEST_F(TransportExchangeTest, UnauthorizedWithFailingRenewalEndsWithTheRenewalsError)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stale"));
    fault("GET", "/api/Promotion", 401);
    // The 404 differs from the 401 on purpose, to show which of the two errors reaches the caller.
    fault("POST", "/token", 404);
    const auto event = getPromotion();
    ASSERT_TRUE(event.error);
    EXPECT_EQ(event.error->errorConstant(), ErrorsConstant::notFound);
    // After a failed renewal there is no new token to try, so the request is not repeated.
    EXPECT_EQ(requests("GET", "/api/Promotion").size(), 1);
}

// A transport given no token renewal: each step that needs one ends the exchange with the
// unauthorized error, and nothing more reaches the service (no token request either).
TEST_F(TransportExchangeTest, WithoutARenewalEveryStepThatNeedsOneFailsUnauthorized)
{
    auto transport = std::make_shared<NetworkTransport>(service_->httpsBaseUrl());
    fault("GET", "/api/Promotion", 401, -1);
    struct Row {
        const char* name;
        std::optional<QString> storedToken;
        // A function, so that the request is made inside the loop, after the row's session has
        // been set up.
        std::function<Single<JsonReply>()> request;
        int sent; // requests that reach the service
    };
    const Row rows[] = {
        { "request that needs a token, none stored", std::nullopt,
          [&] {
              return transport->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                            std::nullopt, {}, true, true);
          },
          0 },
        { "send, no token stored", std::nullopt,
          [&] { return transport->send("api/UserProfile", HTTPMethod::put, QJsonValue(QJsonObject {}), {}); }, 0 },
        { "401 to the stored token", QStringLiteral("stale"),
          [&] {
              return transport->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                            std::nullopt, {}, false, true);
          },
          1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clearSession();
        if (row.storedToken) {
            Keychain::shared().set(StoredSettings::kUserTokenKey, *row.storedToken);
        }
        // Empties the log so that the count below belongs to this row alone.
        service_->control("DELETE", "/_control/requests");
        const auto event = awaitEvent(row.request());
        ASSERT_TRUE(event.error);
        EXPECT_EQ(event.error->errorConstant(), ErrorsConstant::unauthorized);
        EXPECT_EQ(requests().size(), row.sent);
        // The refused token stays stored: a 401 without a renewal neither removes nor replaces it.
        EXPECT_EQ(keychain(StoredSettings::kUserTokenKey), row.storedToken);
    }
}

TEST_F(TransportExchangeTest, TokenEndpointNeverRenewsNorHandsOverItsOwnRefusal)
{
    for (int status : { 401, 403 }) {
        fault("POST", "/token", status);
        // Forbidden handling is switched on, yet the 403 must still come back as an error.
        // Renewing on the 401 would make the token request wait on another token request.
        const auto event = awaitEvent(transport_->requestWith("token", HTTPMethod::post, URLEncoding::httpBody,
                                                              QJsonObject { { "grant_type", "identity" } }, {}, false,
                                                              true));
        ASSERT_TRUE(event.error);
        // The error's code is the HTTP status itself, so 401 and 403 can be told apart.
        EXPECT_EQ(event.error->code(), status);
    }
    // One request for each of the two statuses, so neither was repeated.
    EXPECT_EQ(requests("POST", "/token").size(), 2);
    EXPECT_FALSE(AuthorizationHandler::isRefreshing());
}

TEST_F(TransportExchangeTest, TimeOutRepeatsAtMostTwice)
{
    // A valid token beforehand keeps a renewal from running under the short time-out set below.
    renewToken();
    // Generous against a loaded machine: every attempt must reach the service before it times out.
    transport_->setRequestTimeout(std::chrono::milliseconds(2000));
    struct Row {
        int delayedReplies;
        bool succeeds;
    };
    // Both rows use three attempts. With two delayed replies the third attempt is answered; with
    // three, all of them time out and the last time-out is reported.
    for (const Row row : { Row { 2, true }, Row { 3, false } }) {
        SCOPED_TRACE(row.delayedReplies);
        service_->control("DELETE", "/_control/requests");
        // The delay is far longer than the two-second time-out, so a delayed reply never arrives
        // in time.
        delay("GET", "/api/Promotion", 10000, row.delayedReplies);
        const auto event = getPromotion();
        EXPECT_EQ(requests("GET", "/api/Promotion").size(), 3);
        if (row.succeeds) {
            EXPECT_TRUE(event.value);
        } else {
            ASSERT_TRUE(event.error);
            EXPECT_TRUE(NetworkTransport::isTimeoutError(*event.error));
        }
    }
}

TEST_F(TransportExchangeTest, SendTimeOutIsNotRepeated)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    transport_->setRequestTimeout(std::chrono::milliseconds(2000));
    // Only one reply is delayed, so a repeat would get a prompt answer and show up as a second
    // request.
    delay("PUT", "/api/UserProfile", 10000, 1);
    const auto event = putProfile();
    ASSERT_TRUE(event.error);
    EXPECT_TRUE(NetworkTransport::isTimeoutError(*event.error));
    EXPECT_EQ(requests("PUT", "/api/UserProfile").size(), 1);
}

TEST_F(TransportExchangeTest, OfflineFailsAtOnceWithoutSending)
{
    // Created before the calls so that it catches whatever they write.
    LogCapture log;
    NetworkReachability::setForcedConnected(false);
    // This call needs a token and none is stored, so it also shows that no renewal is tried while
    // offline.
    const auto request = getPromotion(true);
    ASSERT_TRUE(request.error);
    EXPECT_EQ(request.error->errorConstant(), ErrorsConstant::noInternetConnection);

    // Without a token send would need a renewal. Storing one leaves the missing connection as its
    // reason to fail.
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    const auto send = putProfile();
    ASSERT_TRUE(send.error);
    EXPECT_EQ(send.error->errorConstant(), ErrorsConstant::noInternetConnection);
    EXPECT_TRUE(requests().isEmpty());
    // The connection is checked before the request is logged, so not even a log line appears.
    EXPECT_TRUE(log.fileLinesContaining("Request to: ").isEmpty());
}

TEST_F(TransportExchangeTest, ConcurrentCallersWithoutTokenShareOneRenewal)
{
    // Sized up front because the callbacks keep references to the slots; growing the vector later
    // could move them.
    std::vector<StreamEvent<QJsonValue>> events(3);
    int arrived = 0;
    for (auto& slot : events) {
        // The three are started without waiting in between, so the later ones meet a renewal that
        // is already under way.
        transport_
            ->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, true, true)
            .subscribe(
                [&slot, &arrived](QJsonValue value) {
                    slot.value = value;
                    ++arrived;
                },
                [&slot, &arrived](ErrorBuilder error) {
                    slot.error = error;
                    ++arrived;
                });
    }
    // Both callbacks count, so a failure ends the wait as well. Waiting for all three also keeps
    // the referenced locals alive until the last callback.
    ASSERT_TRUE(spinUntil([&arrived] { return arrived == 3; }));
    for (const auto& event : events) {
        EXPECT_TRUE(event.value);
    }

    const QList<QJsonObject> renewals = requests("POST", "/token");
    ASSERT_EQ(renewals.size(), 1);
    const QMap<QString, QString> form = formFields(renewals[0]);
    // QMap returns its keys sorted, so the comparison does not depend on the order of the fields
    // in the form.
    EXPECT_EQ(form.keys(), (QStringList { "client_id", "grant_type" }));
    EXPECT_EQ(form.value("grant_type"), QStringLiteral("identity"));
    EXPECT_EQ(form.value("client_id").size(), 36);
    EXPECT_TRUE(header(renewals[0], "Content-Type").startsWith("application/x-www-form-urlencoded"));

    // If no token was stored, the "?" makes the header checks fail instead of reading an empty
    // optional.
    const QString bearer = QStringLiteral("Bearer ") + keychain(StoredSettings::kUserTokenKey).value_or("?");
    const QList<QJsonObject> gets = requests("GET", "/api/Promotion");
    ASSERT_EQ(gets.size(), 3);
    for (const QJsonObject& get : gets) {
        EXPECT_EQ(header(get, "Authorization"), bearer);
    }
}

TEST_F(TransportExchangeTest, FailedRenewalFailsEveryWaiterAndTheNextRequestRenewsAgain)
{
    // A single fault: it fails the shared renewal, and the next one goes through.
    fault("POST", "/token", 500);
    std::vector<std::optional<ErrorBuilder>> errors(3);
    int arrived = 0;
    for (auto& slot : errors) {
        transport_
            ->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, true, true)
            .subscribe([&arrived](QJsonValue) { ++arrived; },
                       [&slot, &arrived](ErrorBuilder error) {
                           slot = error;
                           ++arrived;
                       });
    }
    ASSERT_TRUE(spinUntil([&arrived] { return arrived == 3; }));
    for (const auto& error : errors) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->errorConstant(), ErrorsConstant::serverError);
    }
    // The waiting requests end with the renewal's error and are never sent without a token.
    EXPECT_TRUE(requests("GET", "/api/Promotion").isEmpty());
    EXPECT_FALSE(keychain(StoredSettings::kUserTokenKey));

    EXPECT_TRUE(getPromotion(true).value);
    // The failed renewal plus a new one. A failure must not be remembered, or later requests would
    // never get a token.
    EXPECT_EQ(requests("POST", "/token").size(), 2);
}

TEST_F(TransportExchangeTest, StoredTokenIsSentEvenWhenNotNeeded)
{
    renewToken();
    // Drops the renewal's own token request from the log, so the single entry below is the
    // promotion request.
    service_->control("DELETE", "/_control/requests");
    ASSERT_TRUE(getPromotion(false).value);
    const QList<QJsonObject> all = requests();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(header(all[0], "Authorization"), QStringLiteral("Bearer ") + *keychain(StoredSettings::kUserTokenKey));
}

TEST_F(TransportExchangeTest, GetQueryCarriesListElementsUnderBracketedKey)
{
    renewToken();
    const QJsonObject parameters { { "filter.categories", QJsonArray { 1, 3 } }, { "productId", "" } };
    // The result is ignored, since the test looks only at the query the service received.
    awaitEvent(transport_->requestWith("api/Warrants", HTTPMethod::get, URLEncoding::methodDependent, parameters, {},
                                       true, true));
    const QList<QJsonObject> sent = requests("GET", "/api/Warrants");
    ASSERT_FALSE(sent.isEmpty());
    const QJsonObject query = sent[0].value("query").toObject();
    // The list [1, 3] is sent as two entries under "filter.categories[]", and the service reads
    // them back as the texts "1" and "3".
    EXPECT_EQ(query.value("filter.categories[]"), QJsonValue(QJsonArray { "1", "3" }));
    // An empty text is still sent as a parameter with an empty value, not left out.
    EXPECT_EQ(query.value("productId"), QJsonValue(QJsonArray { "" }));
    EXPECT_EQ(query.size(), 2);
}

// Stands in for the application's login flow: answers every refusal with the retry outcome
// after storing the token a login would store.
class SigningInAgain : public ForbiddenHandler
{
public:
    // The completion is copied into the callback because the renewal ends after this method has
    // returned. Retry is reported whatever the renewal's outcome, so a failed one would show in
    // the repeated request.
    void handle(Completion completion) override
    {
        ++calls;
        AuthorizationHandler::refreshToken(
            [completion](const AuthorizationHandler::Outcome&) { completion(K::RequestResultRetry {}); });
    }
    int calls = 0;
};

TEST_F(TransportExchangeTest, RefusedSessionIsHandedOverOnlyWhenAllowed)
{
    auto handler = std::make_shared<SigningInAgain>();
    transport_->setForbiddenHandler(handler);
    // Gives a session the service accepts, so the only refusals here are the forced ones.
    renewToken();

    fault("GET", "/api/Promotion", 403);
    const auto withoutFlag = getPromotion(true, false);
    ASSERT_TRUE(withoutFlag.error);
    EXPECT_EQ(withoutFlag.error->errorConstant(), ErrorsConstant::forbidden);
    EXPECT_EQ(handler->calls, 0);

    // Set again because the request above used up the first fault. The repeat after the handler's
    // retry then finds no fault and succeeds.
    fault("GET", "/api/Promotion", 403);
    const auto withFlag = getPromotion(true, true);
    EXPECT_TRUE(withFlag.value);
    EXPECT_EQ(handler->calls, 1);

    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    fault("PUT", "/api/UserProfile", 403);
    const auto send = putProfile();
    ASSERT_TRUE(send.error);
    EXPECT_EQ(send.error->errorConstant(), ErrorsConstant::forbidden);
    // Still one call: send has no flag for handing over and reports the 403 directly, even with a
    // handler installed.
    EXPECT_EQ(handler->calls, 1);
}

TEST_F(TransportExchangeTest, ServerCertificateFromAnotherAuthorityIsRefused)
{
    // A second service makes its own throw-away CA, which nobody trusts; the trusted one is the
    // first service's.
    LocalServiceProcess stranger(LocalServiceProcess::Options { 2, 0, {} });
    ASSERT_TRUE(stranger.start()) << stranger.errorString().toStdString();
    auto transport = std::make_shared<NetworkTransport>(stranger.httpsBaseUrl());
    const auto event = awaitEvent(transport->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                                         std::nullopt, {}, false, false));
    ASSERT_TRUE(event.error);
    // A failed handshake produces no HTTP status, so there is no matching constant and the code is
    // Qt's network error.
    EXPECT_FALSE(event.error->errorConstant().has_value());
    EXPECT_EQ(event.error->code(), int(QNetworkReply::SslHandshakeFailedError));
    // Asks the second service for its own log. The handshake failed first, so the request never
    // got through.
    EXPECT_EQ(QJsonDocument::fromJson(stranger.control("GET", "/_control/requests").body).array().size(), 0);
}

} // namespace

namespace {

TEST_F(TransportExchangeTest, SubscriptionFromAnotherThreadIsServedOnTheMainThread)
{
    renewToken();
    // Shared ownership lets the callbacks write the result after the subscribing thread has ended.
    // The optional stays empty until something is delivered.
    auto deliveredOnMain = std::make_shared<std::optional<bool>>();
    const Single<JsonReply> stream = transport_->requestWith(
        "api/Promotion", HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, true, true);
    // The stream is made on this thread, but only the subscription happens on the other one. Both
    // captures are copies, so they do not depend on this scope.
    std::thread watchSession([stream, deliveredOnMain] {
        stream.subscribe([deliveredOnMain](QJsonValue) { *deliveredOnMain = MainQueue::isMainThread(); },
                         [deliveredOnMain](ErrorBuilder) { *deliveredOnMain = false; });
    });
    // Waits for the subscribe call to return, not for the reply. That arrives while the main
    // thread spins below.
    watchSession.join();
    ASSERT_TRUE(spinUntil([&] { return deliveredOnMain->has_value(); }));
    // The first star reaches the optional and the second its value, which an error would have set
    // to false.
    EXPECT_TRUE(**deliveredOnMain);
}

TEST_F(TransportExchangeTest, SendBuilderWithoutRequestFallsBackToThePlainRequest)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    fault("PUT", "/api/UserProfile", 200);
    int builderCalls = 0;
    const auto event = awaitEvent(transport_->send("api/UserProfile", HTTPMethod::put, QJsonValue(QJsonObject {}),
                                                   { { "Content-Type", "application/json" } },
                                                   [&builderCalls](const QUrl&) -> std::optional<QNetworkRequest> {
                                                       // Counts the call and returns no request, which
                                                       // leaves send to build its usual one.
                                                       ++builderCalls;
                                                       return std::nullopt;
                                                   }));
    EXPECT_TRUE(event.value);
    EXPECT_EQ(builderCalls, 1);
    const QList<QJsonObject> sent = requests("PUT", "/api/UserProfile");
    ASSERT_EQ(sent.size(), 1);
    // The body is still the one given to send, so falling back loses nothing but the builder's own
    // request.
    EXPECT_EQ(sent[0].value("body").toString(), QStringLiteral("{}"));
}

TEST_F(TransportExchangeTest, MissingBaseAddressEndsWithTheClientsFailure)
{
    // An empty base address leaves no host to contact, so the exchange must end with an error and
    // not hang.
    auto transport = std::make_shared<NetworkTransport>(QString());
    const auto event = awaitEvent(transport->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                                         std::nullopt, {}, false, false));
    ASSERT_TRUE(event.error);
    // This is a failure on the client's side, so it maps to no status constant and must not pass
    // for a time-out, which requestWith would repeat.
    EXPECT_FALSE(event.error->errorConstant().has_value()) << ::testing::PrintToString(*event.error);
    EXPECT_FALSE(NetworkTransport::isTimeoutError(*event.error));
}

} // namespace

// What the transport does with a service that misbehaves on purpose: redirects elsewhere, a base
// address that would put the token in clear, and replies that trickle in without end. All on
// the local service, over loopback.
#include "LocalServiceFixture.h"

#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"

#include <QJsonObject>

namespace {

class TransportHostileReplyTest : public LocalServiceTest
{
protected:
    // The next request of a route is answered with a redirect.
    void redirect(const char* method, const char* path, int status, const QString& location)
    {
        const QJsonObject rule {
            { "method", method }, { "path", path }, { "status", status }, { "count", 1 }, { "location", location }
        };
        ASSERT_EQ(service_->control("POST", "/_control/fault", rule).status, 200);
    }

    void forgetRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }

    void renewToken()
    {
        bool done = false;
        AuthorizationHandler::refreshToken([&done](const AuthorizationHandler::Outcome&) { done = true; });
        ASSERT_TRUE(spinUntil([&done] { return done; }));
        ASSERT_TRUE(keychain(StoredSettings::kUserTokenKey));
    }

    StreamEvent<QJsonValue> get(NetworkTransport& transport, const QString& path, bool needsToken = true)
    {
        return awaitEvent(transport.requestWith(path, HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {},
                                                needsToken, false));
    }
};

} // namespace

// A redirect to another origin (scheme, host or port) is refused before anything goes there,
// whatever the method and status; the exchange fails as a client failure and is not repeated.
TEST_F(TransportHostileReplyTest, RedirectToAnotherOriginIsNeverFollowed)
{
    renewToken();
    const QString port = QString::number(service_->httpsPort());
    const QString path = QStringLiteral("/api/Promotion");
    struct Row {
        const char* name;
        QString target;
    };
    const Row targets[] = {
        { "plain http, other port", service_->httpBaseUrl() + path.mid(1) },
        { "https on the plain port", QStringLiteral("https://127.0.0.1:%1").arg(service_->httpPort()) + path },
        { "other host name", QStringLiteral("https://localhost:") + port + path },
        { "IPv6 loopback", QStringLiteral("https://[::1]:") + port + path },
        { "scheme-relative, other host", QStringLiteral("//localhost:") + port + path },
    };
    struct Request {
        int status;
        bool send;
    };
    for (const Row& target : targets) {
        for (const Request request : { Request { 302, false }, Request { 307, true }, Request { 308, true } }) {
            SCOPED_TRACE(std::string(target.name) + " " + std::to_string(request.status));
            forgetRequests();
            redirect(request.send ? "POST" : "GET", "/api/Moved", request.status, target.target);
            const auto event = request.send
                ? awaitEvent(transport_->send("api/Moved", HTTPMethod::post, QJsonValue(QJsonObject { { "a", 1 } }),
                                              { { "Content-Type", "application/json" } }))
                : get(*transport_, QStringLiteral("api/Moved"));
            ASSERT_TRUE(event.error);
            EXPECT_TRUE(NetworkTransport::isRefusedRedirectError(*event.error))
                << ::testing::PrintToString(*event.error);
            // The first request only: nothing reached the target, nothing was repeated.
            EXPECT_EQ(requests().size(), 1);
        }
    }
}

// Within the origin a redirect is followed as before: with the bearer, to the reply.
TEST_F(TransportHostileReplyTest, RedirectWithinTheOriginIsFollowed)
{
    renewToken();
    const QString bearer = QStringLiteral("Bearer ") + *keychain(StoredSettings::kUserTokenKey);
    for (const QString& location :
         { QStringLiteral("/api/Promotion"), service_->httpsBaseUrl() + QStringLiteral("api/Promotion") }) {
        SCOPED_TRACE(location.toStdString());
        forgetRequests();
        redirect("GET", "/api/Moved", 302, location);
        const auto event = get(*transport_, QStringLiteral("api/Moved"));
        ASSERT_TRUE(event.value);
        EXPECT_TRUE(event.value->toObject().contains("Title"));
        const QList<QJsonObject> followed = requests("GET", "/api/Promotion");
        ASSERT_EQ(followed.size(), 1);
        EXPECT_EQ(header(followed[0], "Authorization"), bearer);
    }
}

// The token request answered with a redirect elsewhere: the form (installation id, device token)
// goes nowhere else, and the renewal fails.
TEST_F(TransportHostileReplyTest, TokenRequestRedirectedElsewhereSendsNothingThere)
{
    redirect("POST", "/token", 307, service_->httpBaseUrl() + QStringLiteral("token"));
    std::optional<AuthorizationHandler::Outcome> outcome;
    AuthorizationHandler::refreshToken([&outcome](const AuthorizationHandler::Outcome& result) { outcome = result; });
    ASSERT_TRUE(spinUntil([&outcome] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->succeeded());
    EXPECT_EQ(requests("POST", "/token").size(), 1);
    EXPECT_FALSE(keychain(StoredSettings::kUserTokenKey));
}

TEST_F(TransportHostileReplyTest, TokenGoesOnlyOverHttpsOrToLoopback)
{
    struct Row {
        const char* url;
        bool allowed;
    };
    const Row rows[] = {
        { "https://markets.example.com/", true },
        { "https://10.0.0.1:8443/", true },
        { "http://127.0.0.1:8080/", true },
        { "http://127.1.2.3/", true },
        { "http://localhost:9000/", true },
        { "http://LOCALHOST/", true },
        { "http://[::1]:8080/", true },
        { "http://markets.example.com/", false },
        { "http://10.0.0.1/", false },
        { "http://0.0.0.0:8080/", false },
        { "http://localhost.example.com/", false },
        { "ftp://127.0.0.1/", false },
        { "HTTP://markets.example.com/", false },
        { "", false },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NetworkTransport::mayCarryToken(QUrl(QString::fromLatin1(row.url))), row.allowed) << row.url;
    }
}

// A plain-HTTP base address that is not loopback (0.0.0.0 still reaches the local service, so
// what would have gone out is seen there): the bearer and the token form are never sent, and the
// error names the setting; a request that carries neither still goes.
TEST_F(TransportHostileReplyTest, CleartextAddressSendsNoToken)
{
    auto cleartext = std::make_shared<NetworkTransport>(QStringLiteral("http://0.0.0.0:%1/").arg(service_->httpPort()));
    struct Row {
        const char* name;
        bool tokenStored;
        std::function<Single<JsonReply>()> request;
        bool refused;
    };
    const QJsonObject form { { "client_id", "installation" }, { "grant_type", "identity" } };
    const Row rows[] = {
        { "bearer on requestWith", true,
          [&] {
              return cleartext->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                            std::nullopt, {}, true, false);
          },
          true },
        { "bearer on send", true,
          [&] { return cleartext->send("api/UserProfile", HTTPMethod::put, QJsonValue(QJsonObject {}), {}); }, true },
        { "token form", false,
          [&] {
              return cleartext->requestWith("token", HTTPMethod::post, URLEncoding::httpBody, form, {}, false, false);
          },
          true },
        { "no token at all", false,
          [&] {
              return cleartext->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                            std::nullopt, {}, false, false);
          },
          false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clearSession();
        if (row.tokenStored) {
            Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
        }
        forgetRequests();
        const auto event = awaitEvent(row.request());
        ASSERT_TRUE(event.arrived());
        if (row.refused) {
            ASSERT_TRUE(event.error);
            EXPECT_TRUE(NetworkTransport::isCleartextTokenError(*event.error));
            EXPECT_TRUE(event.error->localizedDescription().contains(QLatin1String("\"serverBaseURL\"")));
            EXPECT_TRUE(requests().isEmpty());
        } else {
            // Answered by the service (401 without a token): it went out.
            EXPECT_EQ(requests().size(), 1);
            if (!requests().isEmpty()) {
                EXPECT_TRUE(header(requests().first(), "Authorization").isEmpty());
            }
        }
    }
}

// A reply that never stops and is never silent for the time-out still ends: at the deadline of
// the whole request, as a time-out (repeated like one on requestWith, not on send).
TEST_F(TransportHostileReplyTest, TricklingReplyEndsAtTheWholeRequestDeadline)
{
    auto own = std::make_shared<NetworkTransport>(service_->httpsBaseUrl());
    own->setRequestTimeout(std::chrono::minutes(10));
    own->setRequestDeadline(std::chrono::milliseconds(300));
    const QString path = QStringLiteral("_control/trickle/20");
    for (const bool send : { false, true }) {
        SCOPED_TRACE(send ? "send" : "requestWith");
        Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
        const auto event = send ? awaitEvent(own->send(path, HTTPMethod::get, std::nullopt, {}))
                                : get(*own, path, false);
        ASSERT_TRUE(event.error);
        EXPECT_TRUE(NetworkTransport::isTimeoutError(*event.error)) << ::testing::PrintToString(*event.error);
    }
    EXPECT_TRUE(spinUntil([&own] { return own->requestsInFlight() == 0; }));
}

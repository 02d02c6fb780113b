// The single-flight token renewal and the device-token registration against the local service.
#include "LocalServiceFixture.h"

#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"
#include "Library/Extensions/InstallationIdManager.h"
#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/MainQueue.h"
#include "support/Waits.h"

#include <QScopeGuard>

#include <mutex>
#include <thread>

namespace {

using K::ErrorsConstant;

class AuthorizationHandlerTest : public LocalServiceTest
{
protected:
    // Starts `count` renewals back to back and waits for all of their completions.
    std::vector<AuthorizationHandler::Outcome> renewTogether(int count)
    {
        auto outcomes = std::make_shared<std::vector<AuthorizationHandler::Outcome>>();
        for (int i = 0; i < count; ++i) {
            AuthorizationHandler::refreshToken(
                [outcomes](const AuthorizationHandler::Outcome& outcome) { outcomes->push_back(outcome); });
        }
        EXPECT_TRUE(spinUntil([&] { return int(outcomes->size()) == count; }));
        return *outcomes;
    }
};

TEST_F(AuthorizationHandlerTest, JoinersShareTheOneRenewalInRequestOrder)
{
    auto order = std::make_shared<std::vector<std::pair<int, QString>>>();
    AuthorizationHandler::refreshToken(); // a launch renewal without completion
    for (int i = 1; i <= 4; ++i) {
        AuthorizationHandler::refreshToken([order, i](const AuthorizationHandler::Outcome& outcome) {
            order->push_back({ i, outcome.token });
        });
    }
    ASSERT_TRUE(spinUntil([&] { return order->size() == 4; }));
    const QString stored = keychain(StoredSettings::kUserTokenKey).value_or(QString());
    ASSERT_FALSE(stored.isEmpty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*order)[i].first, i + 1);
        EXPECT_EQ((*order)[i].second, stored);
    }
    EXPECT_EQ(requests("POST", "/token").size(), 1);
    EXPECT_FALSE(AuthorizationHandler::isRefreshing());
    EXPECT_EQ(keychain(StoredSettings::kSocketsPublicKeyKey), service_->publicKey());
    // An unbound installation renews as "NotRegistered".
    EXPECT_EQ(UserDefaults::standard().stringForKey(StoredSettings::kAuthStatusKey), QStringLiteral("NotRegistered"));
}

// The renewal of an expired session sends its form only: the old bearer stays at home.
TEST_F(AuthorizationHandlerTest, TheTokenRequestCarriesNoBearer)
{
    ASSERT_TRUE(Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey),
                                       QStringLiteral("an expired session")));
    const auto outcomes = renewTogether(1);
    ASSERT_EQ(outcomes.size(), 1U);
    const QList<QJsonObject> renewals = requests("POST", "/token");
    ASSERT_EQ(renewals.size(), 1);
    const QJsonObject headers = renewals[0].value("headers").toObject();
    ASSERT_FALSE(headers.isEmpty());
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        EXPECT_NE(it.key().toLower(), QStringLiteral("authorization")) << it.value().toString().toStdString();
    }
    EXPECT_NE(keychain(StoredSettings::kUserTokenKey), QStringLiteral("an expired session"));
}

TEST_F(AuthorizationHandlerTest, IncompleteReplyFailsEveryCallerAndStoresNothing)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("old"));
    Keychain::shared().set(StoredSettings::kSocketsPublicKeyKey, QStringLiteral("old-key"));
    StoredSettings::setAuthStatus(AuthStatus::subscriber);
    fault("POST", "/token", 200, 1, QJsonObject { { "access_token", "new" }, { "role", "Subscriber" } });

    for (const AuthorizationHandler::Outcome& outcome : renewTogether(3)) {
        ASSERT_FALSE(outcome.succeeded());
        EXPECT_EQ(outcome.error->errorConstant(), ErrorsConstant::serverError);
    }
    EXPECT_EQ(keychain(StoredSettings::kUserTokenKey), QStringLiteral("old"));
    EXPECT_EQ(keychain(StoredSettings::kSocketsPublicKeyKey), QStringLiteral("old-key"));
    EXPECT_TRUE(StoredSettings::isSubscriber());
}

TEST_F(AuthorizationHandlerTest, RenewalRequestedOffTheMainThreadJoinsOnTheMainThread)
{
    auto outcomes = std::make_shared<std::vector<bool>>();
    std::thread worker([outcomes] {
        AuthorizationHandler::refreshToken(
            [outcomes](const AuthorizationHandler::Outcome&) { outcomes->push_back(MainQueue::isMainThread()); });
    });
    worker.join();
    AuthorizationHandler::refreshToken(
        [outcomes](const AuthorizationHandler::Outcome&) { outcomes->push_back(MainQueue::isMainThread()); });
    ASSERT_TRUE(spinUntil([&] { return outcomes->size() == 2; }));
    EXPECT_EQ(*outcomes, (std::vector<bool> { true, true }));
    EXPECT_EQ(requests("POST", "/token").size(), 1);
}

TEST_F(AuthorizationHandlerTest, DeviceTokenIsRegisteredOnlyWhenNew)
{
    Keychain::shared().set(StoredSettings::kFirebaseTokenKey, QStringLiteral("dev-1"));
    AuthorizationHandler::registerDeviceToken("dev-1");
    AuthorizationHandler::registerDeviceToken("dev-2");
    ASSERT_TRUE(spinUntil([&] { return keychain(StoredSettings::kFirebaseTokenKey) == QStringLiteral("dev-2"); }));

    const QList<QJsonObject> sent = requests("POST", "/token");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(formFields(sent[0]).value("device_token"), QStringLiteral("dev-2"));
    EXPECT_TRUE(keychain(StoredSettings::kUserTokenKey));
    EXPECT_EQ(keychain(StoredSettings::kSocketsPublicKeyKey), service_->publicKey());
    EXPECT_TRUE(UserDefaults::standard().contains(StoredSettings::kAuthStatusKey));
    EXPECT_FALSE(AuthorizationHandler::isRefreshing());
}

TEST_F(AuthorizationHandlerTest, FailedRegistrationKeepsTheOldDeviceToken)
{
    Keychain::shared().set(StoredSettings::kFirebaseTokenKey, QStringLiteral("dev-1"));
    fault("POST", "/token", 500);
    AuthorizationHandler::registerDeviceToken("dev-2");
    ASSERT_TRUE(spinUntil([&] { return requests("POST", "/token").size() == 1; }));
    // Let the reply arrive and be dropped.
    spinUntil([] { return false; }, 300);
    EXPECT_EQ(keychain(StoredSettings::kFirebaseTokenKey), QStringLiteral("dev-1"));
    EXPECT_FALSE(keychain(StoredSettings::kUserTokenKey));
}

// A keychain whose secret store has not answered yet: the callers of whenReadable() wait until
// the test lets the answers in. Reads are counted per key; other threads read too (the log's
// redaction), so the count has its own lock.
class AnsweringLaterKeychain : public InMemoryKeychain
{
public:
    Read read(const QString& key) const override
    {
        {
            std::lock_guard lock(readsMutex_);
            ++reads_[key];
        }
        return InMemoryKeychain::read(key);
    }
    int reads(const QString& key) const
    {
        std::lock_guard lock(readsMutex_);
        return reads_.value(key);
    }
    void whenReadable(const QStringList& keys, std::function<void()> ready) const override
    {
        waiting.push_back({ keys, std::move(ready) });
    }
    // The store answers: the callers waiting so far are called in the order they asked. Returns
    // the keys they waited for.
    QStringList answer()
    {
        QStringList keys;
        for (auto& [waitedFor, ready] : std::exchange(waiting, {})) {
            keys += waitedFor;
            ready();
        }
        return keys;
    }

    mutable std::vector<std::pair<QStringList, std::function<void()>>> waiting;

private:
    mutable std::mutex readsMutex_;
    mutable QHash<QString, int> reads_;
};

// Until the secret store has answered for the token, a request waits on the event loop without
// reading it; the renewal it needs waits likewise for the device token and the installation id.
// Once the store has answered, both go out as they would have.
TEST_F(AuthorizationHandlerTest, ExchangesWaitForTheSecretStoreOnTheEventLoop)
{
    const QString tokenKey = QString::fromLatin1(StoredSettings::kUserTokenKey);
    const QString deviceKey = QString::fromLatin1(StoredSettings::kFirebaseTokenKey);
    auto keychain = std::make_shared<AnsweringLaterKeychain>();
    keychain->set(deviceKey, QStringLiteral("dev-1"));
    Keychain::setShared(keychain);
    const auto restore = qScopeGuard([] { Keychain::setShared(nullptr); });

    StreamEvent<QJsonValue> event;
    JsonReply::values(transport_->requestWith("api/Promotion", HTTPMethod::get, URLEncoding::methodDependent,
                                              std::nullopt, {}, /*needsToken*/ true, false))
        .subscribe([&event](QJsonValue value) { event.value = std::move(value); },
                   [&event](ErrorBuilder error) { event.error = std::move(error); });
    testwait::drainPostedEvents();
    EXPECT_EQ(keychain->reads(tokenKey), 0);
    ASSERT_EQ(keychain->answer(), QStringList { tokenKey });

    // No token is stored: the renewal starts, and waits in turn.
    testwait::drainPostedEvents();
    EXPECT_EQ(keychain->reads(deviceKey), 0);
    EXPECT_TRUE(AuthorizationHandler::isRefreshing());
    ASSERT_EQ(keychain->answer(),
              (QStringList { deviceKey, QString::fromLatin1(InstallationIdManager::kKeychainKey) }));

    // The token request itself goes through the transport, and waits for the token key in turn.
    ASSERT_TRUE(spinUntil([&] {
        keychain->answer();
        return event.arrived();
    }));
    ASSERT_TRUE(event.value) << ::testing::PrintToString(*event.error);
    const QList<QJsonObject> renewals = requests("POST", "/token");
    ASSERT_EQ(renewals.size(), 1);
    EXPECT_EQ(formFields(renewals[0]).value("device_token"), QStringLiteral("dev-1"));
    const QList<QJsonObject> sent = requests("GET", "/api/Promotion");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(header(sent[0], "Authorization"),
              QStringLiteral("Bearer ") + keychain->get(tokenKey).value_or(QString()));
}

} // namespace

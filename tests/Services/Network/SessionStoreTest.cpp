// Stored session values, the token reply reader and the user-status mapping.
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Network/Session/TokenReply.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// These tests pin down how a session is stored, how a token reply is read, and how role text
// becomes a status. The token, email, phone and two further keys live in the keychain, while the
// status lives in the user defaults, so both stores are cleaned and checked together. Tests seed
// the stores, call StoredSettings or TokenReply, then look at what is left. Reading a reply can
// itself clear credentials, so the order of seeding, parsing and checking matters.
const QStringList kSessionItems { StoredSettings::kUserTokenKey, StoredSettings::kUserEmailKey,
                                  StoredSettings::kPhoneKey, StoredSettings::kSocketsPublicKeyKey,
                                  StoredSettings::kFirebaseTokenKey };

class SessionStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    // Runs before and after a test because both stores are shared by the whole process. The status
    // needs its own removal, since it is not a keychain item.
    static void clear()
    {
        for (const QString& key : kSessionItems) {
            Keychain::shared().remove(key);
        }
        UserDefaults::standard().remove(StoredSettings::kAuthStatusKey);
    }

    // Each keychain item gets its own key plus "-value", so the items differ. The subscriber
    // status completes the session.
    static void storeFullSession()
    {
        for (const QString& key : kSessionItems) {
            Keychain::shared().set(key, key + QStringLiteral("-value"));
        }
        StoredSettings::setAuthStatus(AuthStatus::subscriber);
    }

    static bool has(const char* key) { return Keychain::shared().get(QString::fromLatin1(key)).has_value(); }
    static bool hasStatus() { return UserDefaults::standard().contains(StoredSettings::kAuthStatusKey); }
};

TEST_F(SessionStoreTest, IsSubscriberNeedsTokenAndSubscriberStatus)
{
    struct Case {
        bool token;
        std::optional<QString> status;
        bool subscriber;
    };
    // A stored token and the exact text "Subscriber" are both needed. Lower-case "subscriber"
    // fails, so the comparison is case-sensitive, and no status at all counts as not subscribed.
    const Case cases[] = {
        { true, QStringLiteral("Subscriber"), true },
        { false, QStringLiteral("Subscriber"), false },
        { true, std::nullopt, false },
        { true, QStringLiteral("NotConfirmed"), false },
        { true, QStringLiteral("NotRegistered"), false },
        { true, QStringLiteral("subscriber"), false },
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so without this a row with no token would still see
        // the token of the row before.
        clear();
        if (c.token) {
            Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("t"));
        }
        if (c.status) {
            UserDefaults::standard().setString(StoredSettings::kAuthStatusKey, *c.status);
        }
        EXPECT_EQ(StoredSettings::isSubscriber(), c.subscriber) << c.status.value_or("none").toStdString();
    }
}

TEST_F(SessionStoreTest, SetAuthStatusWritesRawTextAndNoneRemovesIt)
{
    // With a token in place, the two isSubscriber checks below depend on the status alone.
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("t"));
    StoredSettings::setAuthStatus(AuthStatus::subscriber);
    EXPECT_EQ(UserDefaults::standard().stringForKey(StoredSettings::kAuthStatusKey), QStringLiteral("Subscriber"));
    EXPECT_TRUE(StoredSettings::isSubscriber());
    StoredSettings::setAuthStatus(std::nullopt);
    EXPECT_FALSE(hasStatus());
    EXPECT_FALSE(StoredSettings::isSubscriber());
}

TEST_F(SessionStoreTest, ClearCredentialsKeepsFeedKeyAndDeviceToken)
{
    storeFullSession();
    StoredSettings::clearCredentials();
    EXPECT_FALSE(has(StoredSettings::kUserTokenKey));
    EXPECT_FALSE(has(StoredSettings::kUserEmailKey));
    EXPECT_FALSE(has(StoredSettings::kPhoneKey));
    EXPECT_FALSE(hasStatus());
    // These two keys outlive the credentials. Clearing the whole keychain instead of chosen items
    // would break this.
    EXPECT_TRUE(has(StoredSettings::kSocketsPublicKeyKey));
    EXPECT_TRUE(has(StoredSettings::kFirebaseTokenKey));
}

TEST(AuthStatusTest, RoleTextMapsToStoredStatus)
{
    // Text that is not one of the three known roles falls back to notConfirmed, including the
    // empty text and a known role in the wrong case.
    const std::pair<const char*, AuthStatus> cases[] = {
        { "Subscriber", AuthStatus::subscriber },
        { "NotRegistered", AuthStatus::notRegistered },
        { "NotConfirmed", AuthStatus::notConfirmed },
        { "Administrator", AuthStatus::notConfirmed },
        { "", AuthStatus::notConfirmed },
        { "subscriber", AuthStatus::notConfirmed },
    };
    for (const auto& [role, status] : cases) {
        EXPECT_EQ(authStatusFromRole(QString::fromLatin1(role)), status) << role;
    }
}

QJsonValue json(const char* text)
{
    // Text that does not parse gives an empty object here, not a failure, so a row must hold valid
    // JSON for its result to say something about its fields.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TEST_F(SessionStoreTest, TokenReplyNeedsThreeTexts)
{
    // The three fields must be present and be strings: a number, a null or a missing key rejects
    // the reply, while an extra key is ignored. An array is rejected even when it wraps a good
    // object.
    const std::pair<const char*, bool> cases[] = {
        { R"({"access_token":"t","role":"Subscriber","publicKey":"k"})", true },
        { R"({"access_token":"t","role":"Subscriber","publicKey":"k","extra":1})", true },
        { R"({"access_token":5,"role":"Subscriber","publicKey":"k"})", false },
        { R"({"access_token":"t","publicKey":"k"})", false },
        { R"({"access_token":"t","role":"Subscriber","publicKey":null})", false },
        { R"([])", false },
        { R"([{"access_token":"t","role":"Subscriber","publicKey":"k"}])", false },
    };
    for (const auto& [text, present] : cases) {
        EXPECT_EQ(TokenReply::parse(json(text)).has_value(), present) << text;
    }
    // A bare string is built directly because json() can return only an array or an object.
    EXPECT_FALSE(TokenReply::parse(QJsonValue(QStringLiteral("token"))).has_value());
    EXPECT_EQ(TokenReply::parse(json(R"({"access_token":"t","role":"r","publicKey":"k"})")),
              (TokenReply { "t", "r", "k" }));
}

TEST_F(SessionStoreTest, ResetEmailClearsCredentialsOnlyWhenItsTextReadsTrue)
{
    // Only a JSON string can clear: the literals true and 1 do not. Within a string, "YES" counts
    // as true, and "  +007" does too despite its spaces, sign and leading zeros, while "-0" counts
    // as false.
    const std::pair<const char*, bool> cases[] = {
        { R"("true")", true }, { R"("false")", false }, { R"("0")", false },     { R"(true)", false },
        { R"(1)", false },     { R"("YES")", true },    { R"("  +007")", true }, { R"("-0")", false },
        { R"("")", false },    { R"(null)", false },
    };
    for (const auto& [resetEmail, clears] : cases) {
        // Stored anew for each row, since a clearing row removes what the next one has to start
        // with.
        storeFullSession();
        // The literal stops after the colon so that the row's raw JSON, quotes included, becomes
        // the value.
        const QByteArray text = QByteArray(R"({"access_token":"new","role":"Subscriber","publicKey":"k","resetEmail":)")
            + resetEmail + "}";
        // Parsing succeeds in every row. The clearing is its side effect, so this call must come
        // before the checks below.
        EXPECT_TRUE(TokenReply::parse(json(text.constData())).has_value()) << resetEmail;
        EXPECT_EQ(!has(StoredSettings::kUserTokenKey), clears) << resetEmail;
        EXPECT_EQ(!has(StoredSettings::kUserEmailKey), clears) << resetEmail;
        EXPECT_EQ(!has(StoredSettings::kPhoneKey), clears) << resetEmail;
        EXPECT_EQ(!hasStatus(), clears) << resetEmail;
    }
}

TEST_F(SessionStoreTest, ResetEmailIgnoredWhenTheReplyIsIncomplete)
{
    storeFullSession();
    // The role is missing, so the reply is refused and its "true" must not touch the stored
    // session.
    EXPECT_FALSE(TokenReply::parse(json(R"({"access_token":"t","publicKey":"k","resetEmail":"true"})")).has_value());
    EXPECT_TRUE(has(StoredSettings::kUserTokenKey));
    EXPECT_TRUE(hasStatus());
}

} // namespace

// The user content service against the local service: token form, token reply, logout,
// profile, and what reaches the logs.
#include "Foundation/Logger/CapturingSystemLogSink.h"
#include "Services/Network/LocalServiceFixture.h"

#include "Library/BusinessLogic/Network/User/UserTransportService.h"
#include "Library/BusinessLogic/Services/User/UserContentServiceImpl.h"
#include "Library/Constants/InstallationId.h"
#include "Library/Logger/Logger.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using K::ErrorsConstant;

// The plus and the at sign both change under form encoding, and a plus left as it is would be read
// back as a space, so this address shows whether a body is escaped.
const QString kSubscriber = QStringLiteral("a+b@example.com");

// Tests drive the service, wait for its event, then look at the requests the local service
// recorded and at what is left in Keychain and UserDefaults. Signing in sends a POST to /token of
// its own, so a test that counts requests has to empty the record after signIn.
class UserContentServiceTest : public LocalServiceTest
{
protected:
    UserContentServiceImpl service { std::make_shared<UserTransportService>(),
                                     NativeJSONMapper(JSONDecoder::secondsSince1970()) };

    // Signs in as the login screen does: the reply's token and status are stored, and so are
    // the address and the trader's number.
    TokenReply signIn(const QString& email = kSubscriber)
    {
        // The user has to exist before authorize runs, so that the reply can carry the status
        // given here.
        addUser(email, "Subscriber");
        const auto event = awaitEvent(service.authorize(email));
        EXPECT_TRUE(event.value && *event.value);
        // The value is an optional inside an optional: the outer one is empty when no value
        // arrived, the inner one when the value holds no reply. EXPECT does not stop the function,
        // so an empty TokenReply stands in rather than dereferencing nothing.
        const TokenReply reply = event.value && *event.value ? **event.value : TokenReply {};
        Keychain::shared().set(StoredSettings::kUserTokenKey, reply.token);
        Keychain::shared().set(StoredSettings::kUserEmailKey, email);
        StoredSettings::setAuthStatus(authStatusFromRole(reply.status));
        return reply;
    }

    QList<QJsonObject> tokenRequests() const { return requests("POST", "/token"); }
};

// The rows compare the complete set of field names, so a surplus field fails just as a missing one
// does.
TEST_F(UserContentServiceTest, TokenFormFieldsPerUse)
{
    struct Row {
        const char* use;
        // Wrapped in a function so that the request is made inside the loop, after the row's
        // device token has been stored or removed.
        std::function<Single<std::optional<TokenReply>>()> call;
        // Empty means that the key is removed, which differs from storing an empty text.
        std::optional<QString> storedDeviceToken;
        // Must be in ascending order, because it is compared with QMap::keys(), which returns
        // sorted keys.
        QStringList fields;
    };
    // The registration row stores dev-1 but registers dev-2. The rows compare field names, so this
    // test does not tell which of the two values is sent.
    const Row rows[] = {
        { "renewal without device token",
          [this] { return service.refreshToken(); },
          std::nullopt,
          { "client_id", "grant_type" } },
        { "renewal with device token",
          [this] { return service.refreshToken(); },
          QStringLiteral("dev-1"),
          { "client_id", "device_token", "grant_type" } },
        { "login with device token",
          [this] { return service.authorize(kSubscriber); },
          QStringLiteral("dev-1"),
          { "client_id", "device_token", "email", "grant_type" } },
        { "registration",
          [this] { return service.registerDeviceToken("dev-2"); },
          QStringLiteral("dev-1"),
          { "client_id", "device_token", "grant_type" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.use);
        // Emptied for each row, since the check below expects exactly one token request.
        service_->control("DELETE", "/_control/requests");
        if (row.storedDeviceToken) {
            Keychain::shared().set(StoredSettings::kFirebaseTokenKey, *row.storedDeviceToken);
        } else {
            Keychain::shared().remove(StoredSettings::kFirebaseTokenKey);
        }
        // The outer optional is enough here: the row is about the form that was sent, not about
        // the content of the reply.
        ASSERT_TRUE(awaitEvent(row.call()).value);
        const QList<QJsonObject> sent = tokenRequests();
        ASSERT_EQ(sent.size(), 1);
        const QMap<QString, QString> form = formFields(sent[0]);
        EXPECT_EQ(form.keys(), row.fields);
        EXPECT_EQ(form.value("client_id"), K::installationId());
        EXPECT_EQ(form.value("grant_type"), QStringLiteral("identity"));
    }
}

// Compares the raw body, because a parsed form would hide both the escaping and the order of the
// fields.
TEST_F(UserContentServiceTest, LoginFormBytesEscapeThePlusOfTheAddress)
{
    addUser(kSubscriber, "Subscriber");
    const auto event = awaitEvent(service.authorize(kSubscriber));
    ASSERT_TRUE(event.value && *event.value);
    EXPECT_EQ((*event.value)->status, QStringLiteral("Subscriber"));
    const QList<QJsonObject> sent = tokenRequests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("body").toString(),
              QStringLiteral("client_id=") + K::installationId()
                  + QStringLiteral("&email=a%2Bb%40example.com&grant_type=identity"));
    EXPECT_EQ(header(sent[0], "Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_TRUE(header(sent[0], "Authorization").isEmpty());
}

// The reply's reset value counts only as the JSON text "true". The boolean true, "false" and "0"
// leave the token, address, phone number and status in place.
TEST_F(UserContentServiceTest, ResetEmailClearsCredentialsOnlyForTheTextTrue)
{
    const std::pair<QJsonValue, bool> rows[] = {
        { QJsonValue(QStringLiteral("true")), true },
        { QJsonValue(QStringLiteral("false")), false },
        { QJsonValue(QStringLiteral("0")), false },
        { QJsonValue(true), false },
    };
    for (const auto& [resetEmail, clears] : rows) {
        SCOPED_TRACE(QJsonDocument(QJsonArray { resetEmail }).toJson(QJsonDocument::Compact).toStdString());
        // The first row clears all four stored values, so they are set again for each row;
        // otherwise the later rows would find them missing for the wrong reason.
        Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("old"));
        Keychain::shared().set(StoredSettings::kUserEmailKey, kSubscriber);
        Keychain::shared().set(StoredSettings::kPhoneKey, QStringLiteral("+41440000000"));
        StoredSettings::setAuthStatus(AuthStatus::subscriber);
        ASSERT_EQ(service_->control("POST", "/_control/reset-email", { { "value", resetEmail } }).status, 200);

        const auto event = awaitEvent(service.refreshToken());
        ASSERT_TRUE(event.value && *event.value); // the reply is handed on either way
        // The negation is true when nothing is stored, so absence is compared with the expected
        // clearing. This looks at presence alone and does not tell whether the old token or a new
        // one is stored.
        EXPECT_EQ(!keychain(StoredSettings::kUserTokenKey), clears);
        EXPECT_EQ(!keychain(StoredSettings::kUserEmailKey), clears);
        EXPECT_EQ(!keychain(StoredSettings::kPhoneKey), clears);
        // The status lives in UserDefaults rather than Keychain, so its absence is checked through
        // the key.
        EXPECT_EQ(!UserDefaults::standard().contains(StoredSettings::kAuthStatusKey), clears);
    }
}

// Logout runs in a fixed order: the logout request with the old bearer, clearing the credentials,
// then a token renewal without a bearer. The subscriber gets a single value after that.
TEST_F(UserContentServiceTest, LogoutClearsThenRenewsAndEmitsOnce)
{
    const TokenReply session = signIn();
    // signIn itself writes no phone number. Without this line the check that logout removes it
    // could pass with nothing removed.
    Keychain::shared().set(StoredSettings::kPhoneKey, QStringLiteral("+41440000000"));
    // Drops the token request of signIn, so that index 0 below is the logout and index 1 the
    // renewal.
    service_->control("DELETE", "/_control/requests");

    int emitted = 0;
    bool failed = false;
    // Subscribed directly instead of through awaitEvent so that emissions can be counted. The
    // failure flag ends the wait early, and the count of 0 then fails the check below.
    service.logout().subscribe([&emitted](Unit) { ++emitted; }, [&failed](ErrorBuilder) { failed = true; });
    ASSERT_TRUE(spinUntil([&] { return emitted > 0 || failed; }));

    EXPECT_EQ(emitted, 1);
    const QList<QJsonObject> sent = requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].value("path").toString(), QStringLiteral("/api/Logout"));
    EXPECT_EQ(header(sent[0], "Authorization"), QStringLiteral("Bearer ") + session.token);
    EXPECT_EQ(sent[1].value("path").toString(), QStringLiteral("/token"));
    // The renewal went out after the credentials were cleared: without a bearer, and its reply
    // is what is stored now.
    EXPECT_TRUE(header(sent[1], "Authorization").isEmpty());
    EXPECT_FALSE(keychain(StoredSettings::kUserEmailKey));
    EXPECT_FALSE(keychain(StoredSettings::kPhoneKey));
    ASSERT_TRUE(keychain(StoredSettings::kUserTokenKey));
    // A token that differs from the session's shows that the stored one came from the renewal and
    // is not a leftover.
    EXPECT_NE(*keychain(StoredSettings::kUserTokenKey), session.token);
    EXPECT_FALSE(StoredSettings::isSubscriber());
}

// The local credentials are cleared before the renewal, so a renewal answered with 500 leaves no
// token stored, and logout still counts as done.
TEST_F(UserContentServiceTest, LogoutEmitsEvenWhenTheRenewalFails)
{
    signIn();
    // Set after signIn, which uses the same route and could otherwise run into the fault itself.
    fault("POST", "/token", 500);
    const auto event = awaitEvent(service.logout());
    EXPECT_TRUE(event.value);
    EXPECT_FALSE(keychain(StoredSettings::kUserTokenKey));
    EXPECT_FALSE(keychain(StoredSettings::kUserEmailKey));
}

// When the logout request itself fails, the error is handed on, nothing is cleared and no renewal
// is sent, so the user stays signed in.
TEST_F(UserContentServiceTest, FailedLogoutKeepsEverything)
{
    const TokenReply session = signIn();
    service_->control("DELETE", "/_control/requests");
    fault("GET", "/api/Logout", 500);
    const auto event = awaitEvent(service.logout());
    ASSERT_TRUE(event.error);
    EXPECT_EQ(event.error->errorConstant(), ErrorsConstant::serverError);
    // An empty optional never equals a text, so this covers both that a token is stored and that
    // it is the same one.
    EXPECT_EQ(keychain(StoredSettings::kUserTokenKey), session.token);
    EXPECT_EQ(keychain(StoredSettings::kUserEmailKey), kSubscriber);
    EXPECT_TRUE(StoredSettings::isSubscriber());
    EXPECT_TRUE(tokenRequests().isEmpty());
}

TEST_F(UserContentServiceTest, TraderPhoneNumberIsSavedAloneAndReadBack)
{
    signIn();
    const QString number = QStringLiteral("+41 44 123 45 67");
    ASSERT_TRUE(awaitEvent(service.saveTraderPhoneNumber(number)).value);

    const QList<QJsonObject> sent = requests("PUT", "/api/UserProfile");
    ASSERT_EQ(sent.size(), 1);
    // The recorded query maps each key to a list of its values, hence the array around the single
    // text "true".
    EXPECT_EQ(sent[0].value("query").toObject(), (QJsonObject { { "saveOnlyNumber", QJsonArray { "true" } } }));
    EXPECT_EQ(sent[0].value("body").toString(), QStringLiteral(R"({"TraderPhoneNumber":"+41 44 123 45 67"})"));
    EXPECT_EQ(header(sent[0], "Content-Type"), QStringLiteral("application/json"));

    const auto profile = awaitEvent(service.loadUserProfile());
    ASSERT_TRUE(profile.value && *profile.value);
    EXPECT_EQ((*profile.value)->traderPhoneNumber, number);
}

// Sends a profile through the mapper as a dictionary and loads it again, so encoding and decoding
// have to agree on the field names.
TEST_F(UserContentServiceTest, ProfileUpdateSendsTheEncodedRecord)
{
    signIn();
    UserProfileDomainModel profile;
    // Two flags are switched on and the news flag keeps its default. The mixed pattern lets a
    // mix-up between the news flag and either of the others show in the loaded profile.
    profile.alertsNotificationEnabled = true;
    profile.fundNewsOnlyEnabled = true;
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const auto dictionary = mapper.encodeToDictionary(profile);
    // Two layers are checked, the encoding result and the value inside it, because the update call
    // dereferences both.
    ASSERT_TRUE(dictionary && dictionary.value());
    ASSERT_TRUE(awaitEvent(service.updateUserProfile(*dictionary.value())).value);

    const auto loaded = awaitEvent(service.loadUserProfile());
    ASSERT_TRUE(loaded.value && *loaded.value);
    EXPECT_TRUE((*loaded.value)->alertsNotificationEnabled);
    EXPECT_FALSE((*loaded.value)->newsNotificationEnabled);
    EXPECT_TRUE((*loaded.value)->fundNewsOnlyEnabled);
}

TEST_F(UserContentServiceTest, ProfileThatDoesNotDecodeIsTheMappingError)
{
    signIn();
    // The status is 200, so the error has to come from decoding. One flag sent as the text "true"
    // instead of a boolean is enough to reject the whole record.
    fault("GET", "/api/UserProfile", 200, 1,
          QJsonObject { { "IsNotificationForAlertsEnable", true },
                        { "IsNotificationForNewsEnable", "true" },
                        { "IsNotificationForOnlyFXNewsEnable", false },
                        { "IsNotificationForOnlyFundNewsEnable", false } });
    const auto event = awaitEvent(service.loadUserProfile());
    ASSERT_TRUE(event.error);
    EXPECT_EQ(event.error->errorConstant(), ErrorsConstant::mappingError);
}

// Runs successful and failing exchanges with logging switched on, then searches the log file and
// the system log for the values that must not appear in either.
TEST_F(UserContentServiceTest, NoCredentialReachesTheLogs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UserDefaults defaults(folder.filePath("defaults.ini")); // no category setting: all categories on
    auto systemLog = std::make_shared<CapturingSystemLogSink>();
    const QString logFile = folder.filePath("VYXLogs.txt");
    Logger::configure({ logFile, systemLog, {}, &defaults });

    const QString phone = QStringLiteral("+41 44 765 43 21");
    // Stored before signIn so that the device token is part of the login form and has a chance to
    // be logged.
    Keychain::shared().set(StoredSettings::kFirebaseTokenKey, QStringLiteral("device-token-9f8e7d"));
    const TokenReply session = signIn();
    ASSERT_TRUE(awaitEvent(service.saveTraderPhoneNumber(phone)).value);
    ASSERT_TRUE(awaitEvent(service.loadUserProfile()).value);
    // Failures go to the system log too.
    fault("GET", "/api/UserProfile", 500);
    ASSERT_TRUE(awaitEvent(service.loadUserProfile()).error);
    // The file is read next, so lines still waiting have to be written out first.
    Logger::flush();

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    const QString systemLogText = systemLog->entries().join('\n');
    // Guards against an empty success: logs with nothing in them would also contain no secret.
    ASSERT_TRUE(written.contains("Request to: ")) << "the exchanges were logged";
    ASSERT_FALSE(systemLogText.isEmpty());
    for (const QString& secret :
         { session.token, session.publicKey, kSubscriber, phone, QStringLiteral("device-token-9f8e7d") }) {
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(systemLogText.contains(secret)) << secret.toStdString();
    }
    // The configuration above points to defaults by address and names a file in the temporary
    // folder. Both end with this test, so an empty configuration takes its place first.
    Logger::configure({});
}

} // namespace

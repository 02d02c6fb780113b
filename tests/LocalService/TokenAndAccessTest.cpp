/*
 * Drives the local service over HTTP and HTTPS to check how it issues tokens and how a token's
 * role decides which routes answer. The token tests post an installation id, with or without an
 * email address, and look at the reply; the access tests present such tokens to API routes and
 * compare status codes. The service remembers an installation's login between requests, so the
 * order of calls within a test matters and tests use installation ids of their own. Both suite
 * names are aliases of one fixture, so they only group the results.
 */
#include "LocalServiceTest.h"

#include "RecordShape.h"

using LocalServiceTokenTest = LocalServiceTest;
using LocalServiceAccessTest = LocalServiceTest;

// The padded, mixed-case address must get the same role as the plain one, so addresses are matched
// after trimming and without regard to case. An unknown address is answered with the role
// NotRegistered, not with an error.
TEST_F(LocalServiceTokenTest, LoginGivesEachDemoUserItsRoleAndTheFeedKey)
{
    const struct {
        const char* email;
        const char* role;
    } cases[] = {
        { "subscriber@example.com", "Subscriber" },    { " Subscriber@Example.COM ", "Subscriber" },
        { "unconfirmed@example.com", "NotConfirmed" }, { "unregistered@example.com", "NotRegistered" },
        { "nobody@example.com", "NotRegistered" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        // The installation id is built from the address, so no row can inherit the login
        // remembered for another row.
        const QJsonObject reply = tokenReply(std::string("login-") + c.email, c.email);
        // An empty mismatch means the reply has the expected shape; comparing with "" prints the
        // difference when it does not.
        EXPECT_EQ(shapes::tokenReply.mismatch(reply), "");
        EXPECT_EQ(reply.value("role").toString(), QLatin1String(c.role));
        EXPECT_EQ(reply.value("publicKey").toString(), service().publicKey());
        EXPECT_FALSE(reply.contains("resetEmail"));
    }
}

TEST_F(LocalServiceTokenTest, RenewalKeepsTheRoleOfTheInstallationsLastLogin)
{
    const QJsonObject login = tokenReply("renewing-installation", "trader@example.com");
    // Without an address the request is a renewal: the role comes from the login remembered for
    // this installation id.
    const QJsonObject renewal = tokenReply("renewing-installation");
    EXPECT_EQ(renewal.value("role").toString(), "Subscriber");
    EXPECT_NE(renewal.value("access_token"), login.value("access_token"));

    EXPECT_EQ(tokenReply("other-installation").value("role").toString(), "NotRegistered");

    // A login with an empty address signs the installation out of its user.
    tokenReply("renewing-installation", " ");
    // The blank login above must clear the remembered user, not just answer once without a role,
    // so a further renewal is what proves it.
    EXPECT_EQ(tokenReply("renewing-installation").value("role").toString(), "NotRegistered");
}

TEST_F(LocalServiceTokenTest, LogoutEndsTheSessionAndTheInstallationsLogin)
{
    const std::string token
        = tokenReply("leaving-installation", "subscriber@example.com").value("access_token").toString().toStdString();
    ASSERT_EQ(get("/api/Logout", token)->status, 200);
    // The token and the remembered login are separate state: the old token must stop working, and
    // the renewal below must not bring the user back.
    EXPECT_EQ(get("/api/Indices/SMI", token)->status, 401);
    EXPECT_EQ(tokenReply("leaving-installation").value("role").toString(), "NotRegistered");
}

TEST_F(LocalServiceTokenTest, MalformedTokenRequestsAreRefused)
{
    // The first three rows each break one rule about the fields. The last has the right fields in
    // the wrong format and gets 415, so the content type is judged apart from the content.
    const struct {
        const char* body;
        const char* contentType;
        int status;
    } cases[] = {
        { "client_id=a&grant_type=password", "application/x-www-form-urlencoded", 400 },
        { "grant_type=identity", "application/x-www-form-urlencoded", 400 },
        { "client_id=&grant_type=identity", "application/x-www-form-urlencoded", 400 },
        { R"({"client_id":"a","grant_type":"identity"})", "application/json", 415 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto result = http().Post("/token", c.body, c.contentType);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
}

TEST_F(LocalServiceTokenTest, ResetEmailGoesWithTheNextTokenReplyOnly)
{
    // The value must come back with its JSON type intact: the string "true" and the boolean true
    // are different values here.
    const QJsonValue values[] = { QJsonValue("true"), QJsonValue(true), QJsonValue("0") };
    for (const QJsonValue& value : values) {
        control("POST", "/_control/reset-email", { { "value", value } });
        const QJsonObject first = tokenReply("reset-installation", "subscriber@example.com");
        EXPECT_EQ(first.value("resetEmail"), value);
        EXPECT_EQ(first.value("role").toString(), "Subscriber");
        // The same installation asks again at once, so the field is missing because the first
        // reply used it up.
        EXPECT_FALSE(tokenReply("reset-installation").contains("resetEmail"));
    }
}

TEST_F(LocalServiceTokenTest, HttpsIsTrustedThroughTheTestCaOnly)
{
    const httplib::Params form { { "client_id", "tls-installation" }, { "grant_type", "identity" } };
    const auto trusted = https()->Post("/token", form);
    ASSERT_TRUE(trusted) << httplib::to_string(trusted.error());
    EXPECT_EQ(trusted->status, 200);

    // This client verifies certificates but is not given the test CA, so the handshake has to
    // fail.
    httplib::SSLClient untrusting("127.0.0.1", service().httpsPort());
    untrusting.enable_server_certificate_verification(true);
    const auto refused = untrusting.Post("/token", form);
    ASSERT_FALSE(refused);
    // A failed connection would also leave the result empty; the exact error shows that the
    // certificate was the reason.
    EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);
}

TEST_F(LocalServiceAccessTest, RoutesNeedAKnownBearerToken)
{
    const std::string token = tokenFor("unregistered@example.com");
    const struct {
        const char* authorization;
        int status;
    } cases[] = {
        { nullptr, 401 },
        { "Bearer not-a-token", 401 },
        { "Basic dXNlcjpwYXNz", 401 },
        { "", 200 }, // filled with the valid token below
    };
    for (const auto& c : cases) {
        httplib::Headers headers;
        if (c.authorization) {
            // A null entry sends no header. The empty string stands for the token, which is known
            // only at run time, and its lower-case scheme checks that "bearer" is accepted in
            // either case.
            headers.emplace("Authorization", *c.authorization ? std::string(c.authorization) : "bearer " + token);
        }
        const auto result = http().Get("/api/Indices/SMI", headers);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << (c.authorization ? c.authorization : "no header");
    }
}

TEST_F(LocalServiceAccessTest, ExpiredTokensAreRefusedUntilRenewed)
{
    const std::string token = tokenFor("subscriber@example.com");
    // Shows that the token worked beforehand, so the 401 below can only come from the expiry.
    ASSERT_EQ(get("/api/WatchListInfo", token)->status, 200);
    control("POST", "/_control/expire-tokens");
    const auto expired = get("/api/WatchListInfo", token);
    EXPECT_EQ(expired->status, 401);
    EXPECT_EQ(expired->get_header_value("WWW-Authenticate"), "Bearer");
    EXPECT_EQ(get("/api/WatchListInfo", tokenFor("subscriber@example.com"))->status, 200);
}

TEST_F(LocalServiceAccessTest, SubscriberRoutesRefuseOtherRoles)
{
    const std::string subscriber = tokenFor("subscriber@example.com");
    const std::string unconfirmed = tokenFor("unconfirmed@example.com");
    const struct {
        const char* method;
        const char* path;
    } subscriberRoutes[] = {
        { "GET", "/api/WatchListInfo" },
        { "GET", "/api/ProductsList" },
        { "POST", "/api/WatchListItem?id=2001" },
        { "DELETE", "/api/WatchListItem?id=2009" },
        { "GET", "/api/ManageAlerts" },
        { "GET", "/api/Alerts/2001" },
        { "GET", "/api/Warrants/MostActive" },
        { "GET", "/api/UserWarrantsFilter?productId=" },
        { "GET", "/api/UserMiniFutureFilter?productId=" },
        { "GET", "/api/News" },
        { "GET", "/api/News/501" },
        { "GET", "/api/UserProfile" },
    };
    for (const auto& route : subscriberRoutes) {
        SCOPED_TRACE(std::string(route.method) + " " + route.path);
        // The token is known but its role is too low, hence 403 and not 401.
        EXPECT_EQ(send(route.method, route.path, unconfirmed, {})->status, 403);
        // The subscriber's reply only has to get past the access check; what the route then makes
        // of the id or empty body is not tested here.
        const int status = send(route.method, route.path, subscriber, {})->status;
        EXPECT_NE(status, 403);
        EXPECT_NE(status, 401);
    }
    // Market data needs a token, not a subscription.
    EXPECT_EQ(get("/api/Warrants", unconfirmed)->status, 200);
    EXPECT_EQ(get("/api/Promotion", unconfirmed)->status, 200);
}

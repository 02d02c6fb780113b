/*
 * Exercises the control routes that make the service fail, drop, delay or hold replies on request.
 * A test arms a rule for a path, sends requests that use it up, and then checks that the route
 * answers normally again. Rules live in the service and not in a client, so a rule armed once
 * applies to plain and secure requests alike. Further tests cover the refusal of malformed control
 * requests and changes to the promotion record.
 */
#include "LocalServiceTest.h"

#include "support/Waits.h"

#include <future>

using LocalServiceFaultTest = LocalServiceTest;

TEST_F(LocalServiceFaultTest, AStatusAnswersTheNextRequestsOfItsRoute)
{
    const std::string token = tokenFor("subscriber@example.com");
    control("POST", "/_control/fault",
            { { "path", "/api/Indices/SMI" },
              { "status", 503 },
              { "count", 2 },
              { "body", QJsonObject { { "Message", "down" } } } });
    // The rule's count of 2 covers these two requests; the third one below gets the normal reply,
    // and another index is not affected.
    for (int i = 0; i < 2; ++i) {
        const auto result = get("/api/Indices/SMI", token);
        EXPECT_EQ(result->status, 503);
        EXPECT_EQ(result->body, R"({"Message":"down"})");
    }
    EXPECT_EQ(get("/api/Indices/SMI", token)->status, 200);
    EXPECT_EQ(get("/api/Indices/MidCap", token)->status, 200);
}

TEST_F(LocalServiceFaultTest, RulesMatchByPrefixAndMethod)
{
    // The token has to be fetched before the rule for the token endpoint is armed, as that rule
    // would answer the login with an empty body.
    const std::string token = newSubscriber();
    // The star stands for the rest of the path, so "/api/Alerts" itself does not match, nor does a
    // GET. With a count of -1 the rule is not used up: both deletions below get 404.
    control("POST", "/_control/fault",
            { { "path", "/api/Alerts/*" }, { "method", "DELETE" }, { "status", 404 }, { "count", -1 } });
    control("POST", "/_control/fault", { { "path", "token" }, { "status", 200 } });
    EXPECT_EQ(get("/api/Alerts/2001", token)->status, 200);
    EXPECT_EQ(send("DELETE", "/api/Alerts/2001", token, {})->status, 404);
    EXPECT_EQ(send("DELETE", "/api/Alerts/1001", token, {})->status, 404);
    EXPECT_EQ(send("DELETE", "/api/Alerts", token, {})->status, 200);

    // An empty success reply of the token endpoint.
    const auto empty = http().Post("/token", httplib::Params { { "client_id", "x" }, { "grant_type", "identity" } });
    EXPECT_EQ(empty->status, 200);
    EXPECT_EQ(empty->body, "");

    // Clearing is what ends the rule with the count of -1; the same deletion then succeeds.
    control("POST", "/_control/clear");
    EXPECT_EQ(send("DELETE", "/api/Alerts/2001", token, {})->status, 200);
}

TEST_F(LocalServiceFaultTest, ADroppedConnectionGivesNoReply)
{
    const std::string token = tokenFor("unregistered@example.com");
    // One of the two counts goes to the plain request and the other to the secure one, so the
    // third request gets through.
    control("POST", "/_control/drop", { { "path", "/api/Index/1001" }, { "count", 2 } });
    const auto plain = get("/api/Index/1001", token);
    EXPECT_FALSE(plain);
    const auto secure = https()->Get("/api/Index/1001", bearer(token));
    EXPECT_FALSE(secure);
    EXPECT_EQ(get("/api/Index/1001", token)->status, 200);
}

TEST_F(LocalServiceFaultTest, ADelayedReplyOutlastsAShortClientTimeout)
{
    const std::string token = tokenFor("unregistered@example.com");
    control("POST", "/_control/delay", { { "path", "/api/Promotion" }, { "milliseconds", 4000 } });
    httplib::Client impatient = http();
    // Seconds and microseconds: half a second, well below the delay of four seconds.
    impatient.set_read_timeout(0, 500000);
    const auto timedOut = impatient.Get("/api/Promotion", bearer(token));
    ASSERT_FALSE(timedOut);
    EXPECT_EQ(timedOut.error(), httplib::Error::Read);
    // The rule was used up by the delayed request.
    EXPECT_EQ(get("/api/Promotion", token)->status, 200);
}

TEST_F(LocalServiceFaultTest, AHeldReplyGoesOnAtTheReleaseAndOneArmedBeforeItIsNotHeld)
{
    const std::string token = tokenFor("unregistered@example.com");
    // Counts the promotion requests in the service's own log, which shows that a request has
    // arrived even while its reply is held.
    const auto promotionRequests = [this] {
        const QJsonArray all = QJsonDocument::fromJson(service().control("GET", "/_control/requests").body).array();
        return std::count_if(all.begin(), all.end(), [](const QJsonValue& request) {
            return request.toObject().value("path").toString() == QLatin1String("/api/Promotion");
        });
    };
    control("POST", "/_control/hold", { { "path", "/api/Promotion" }, { "count", 1 } });
    // The request blocks until the release, so it needs its own thread. Without std::launch::async
    // it could be deferred until held.get() and never arrive during the wait below.
    auto held = std::async(std::launch::async, [token] { return get("/api/Promotion", token)->status; });
    // Releasing before the request has arrived would test the other case, the one in the loop
    // below. The wait looks for exactly one logged request, so no earlier promotion request may be
    // in the log.
    ASSERT_TRUE(testwait::waitUntil([&] { return promotionRequests() == 1; }));
    // A wait of zero seconds just looks at the state: timeout means that the request is still
    // running.
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    control("POST", "/_control/release");
    EXPECT_EQ(held.get(), 200);

    // A release that came before the held request lets it through; so does clearing the rules.
    httplib::Client impatient = http();
    impatient.set_read_timeout(20, 0);
    for (const char* let : { "/_control/release", "/_control/clear" }) {
        SCOPED_TRACE(let);
        control("POST", "/_control/hold", { { "path", "/api/Promotion" }, { "count", 1 } });
        control("POST", let);
        const auto reply = impatient.Get("/api/Promotion", bearer(token));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
    }
}

TEST_F(LocalServiceFaultTest, ControlRequestsAreChecked)
{
    // In order: a fault without a path, a reset without an email, an unknown role, a negative
    // rate, and feed frames given as numbers.
    const struct {
        const char* path;
        QJsonObject body;
    } cases[] = {
        { "/_control/fault", { { "status", 500 } } },
        { "/_control/reset-email", {} },
        { "/_control/users", { { "email", "x@example.com" }, { "role", "Admin" } } },
        { "/_control/feed/rate", { { "perSecond", -1 } } },
        { "/_control/feed/publish", { { "frames", QJsonArray { 1, 2 } } } },
    };
    for (const auto& c : cases) {
        // Goes to the process directly, because the fixture's control() reports a failure for a
        // status other than 200.
        EXPECT_EQ(service().control("POST", c.path, c.body).status, 400) << c.path;
    }
}

TEST_F(LocalServiceFaultTest, PromotionFieldsCanBeChanged)
{
    const std::string token = tokenFor("unregistered@example.com");
    const QJsonObject before = json(get("/api/Promotion", token)).object();
    // Taken from the current value, so that the new date differs from whatever the service started
    // with.
    const double later = before.value("LastModifiedDate").toDouble() + 1;
    control("POST", "/_control/promotion", { { "LastModifiedDate", later }, { "ImageUrl", "http://127.0.0.1/x.png" } });
    const QJsonObject after = json(get("/api/Promotion", token)).object();
    EXPECT_EQ(after.value("LastModifiedDate").toDouble(), later);
    EXPECT_EQ(after.value("ImageUrl"), "http://127.0.0.1/x.png");
    // Null removes the field from the record; the reply then lacks the key instead of carrying a
    // null.
    control("POST", "/_control/promotion", { { "ImageUrl", QJsonValue::Null } });
    EXPECT_FALSE(json(get("/api/Promotion", token)).object().contains("ImageUrl"));
}

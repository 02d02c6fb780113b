/*
 * Checks what the local service stores for its users, such as watchlists, alerts, read news and
 * profiles, and what it keeps for inspection through its control routes. Tests that change a
 * user's state begin with a new subscriber, send a change through one route and read it back
 * through others, so the change must show wherever it is visible. Requests within a test build on
 * each other and cannot be reordered freely. Refused requests are followed up where it matters, to
 * show that they left the stored state alone.
 */
#include "LocalServiceTest.h"

#include "RecordShape.h"

#include <QDateTime>

using LocalServiceUserStateTest = LocalServiceTest;

namespace {

// Reduces records to their Ids in the same order, so one comparison catches a missing, extra or
// misplaced record. A list holding just product 2005 becomes [2005].
QJsonArray idsOf(const QJsonArray& records)
{
    QJsonArray ids;
    for (const QJsonValue& record : records) {
        ids.append(record["Id"]);
    }
    return ids;
}

} // namespace

TEST_F(LocalServiceUserStateTest, WatchlistItemsAreAddedAndRemovedPerUser)
{
    const std::string token = newSubscriber();
    // The second subscriber changes nothing and serves as the control: whatever the first one adds
    // must not appear here.
    const std::string other = newSubscriber();
    ASSERT_EQ(send("POST", "/api/WatchListItem?id=2005", token, {})->status, 200);
    // One route takes both kinds of product; the service sorts them itself, 2005 under Underlyings
    // and 100007 under Warrants.
    ASSERT_EQ(send("POST", "/api/WatchListItem?id=100007", token, {})->status, 200);

    const QJsonObject watchlist = json(get("/api/WatchListInfo", token)).object();
    EXPECT_EQ(idsOf(watchlist.value("Underlyings").toArray()), QJsonArray { 2005 });
    EXPECT_EQ(idsOf(watchlist.value("Warrants").toArray()), QJsonArray { 100007 });
    // The product's own record repeats the membership for the user who asks, so it has to agree
    // with the list for both users.
    EXPECT_EQ(json(get("/api/Underlying/2005/", token)).object().value("IsInWatchList"), true);
    EXPECT_EQ(json(get("/api/WatchListInfo", other)).object().value("Underlyings").toArray().size(), 0);
    EXPECT_EQ(json(get("/api/Underlying/2005/", other)).object().value("IsInWatchList"), false);

    ASSERT_EQ(send("DELETE", "/api/WatchListItem?id=2005", token, {})->status, 200);
    EXPECT_TRUE(json(get("/api/WatchListInfo", token)).object().value("Underlyings").toArray().isEmpty());
    // An id that matches no product and a missing id are both answered with 404, not 400.
    EXPECT_EQ(send("POST", "/api/WatchListItem?id=999999", token, {})->status, 404);
    EXPECT_EQ(send("POST", "/api/WatchListItem", token, {})->status, 404);
}

TEST_F(LocalServiceUserStateTest, AlertsAreSavedLoadedAndDeleted)
{
    const std::string token = newSubscriber();
    // Ids are sent as strings but come back as numbers. Both alerts are sent with Id "0", and the
    // service must still give them different ids.
    const auto saved = send("POST", "/api/Alerts/2002", token,
                            R"([{"Id":"0","ProductId":"2002","Criterion":"Price","Value":101.25},)"
                            R"({"Id":"0","ProductId":"2002","Criterion":"Volume","Value":5000}])");
    ASSERT_EQ(saved->status, 200) << saved->body;
    const QJsonArray alerts = json(saved).array();
    ASSERT_EQ(alerts.size(), 2);
    for (const QJsonValue& alert : alerts) {
        EXPECT_EQ(shapes::alert.mismatch(alert.toObject()), "");
        EXPECT_EQ(alert["ProductId"], 2002);
    }
    EXPECT_EQ(alerts[0]["Value"], 101.25);
    EXPECT_NE(alerts[0]["Id"], alerts[1]["Id"]);
    // Loading must return exactly what the save answered, with the assigned ids and the order
    // unchanged.
    EXPECT_EQ(json(get("/api/Alerts/2002", token)).array(), alerts);
    // The overview has one entry per product, not per alert: two alerts on 2002 give a single
    // entry, named after the product's title.
    EXPECT_EQ(json(get("/api/ManageAlerts", token)).array(),
              (QJsonArray { QJsonObject { { "ProductId", 2002 },
                                          { "ProductName", json(get("/api/Underlying/2002/", token))["Title"] },
                                          { "ProductType", 2 } } }));
    EXPECT_EQ(json(get("/api/Underlying/2002/", token)).object().value("NotificationReceived"), true);

    // Saving again replaces the list; a known id keeps its identity.
    const QString keptId = QString::number(alerts[0]["Id"].toInt());
    const QJsonArray replaced = json(send("POST", "/api/Alerts/2002", token,
                                          QStringLiteral(
                                              R"([{"Id":"%1","ProductId":"2002","Criterion":"Price","Value":99}])")
                                              .arg(keptId)
                                              .toStdString()))
                                    .array();
    // The product had two alerts and the new body names one, so the Volume alert must be gone.
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(replaced[0]["Id"], alerts[0]["Id"]);
    // The value changes from 101.25 to 99 under the same id, so the alert was updated and not
    // created anew.
    EXPECT_EQ(replaced[0]["Value"], 99);

    // Alerts on a second product tell the two kinds of delete apart: with an id in the path, one
    // product is cleared and this one remains; without an id, everything goes.
    ASSERT_EQ(send("POST", "/api/Alerts/1001", token, R"([{"Id":"0","ProductId":"1001","Criterion":"News","Value":0}])")
                  ->status,
              200);
    ASSERT_EQ(send("DELETE", "/api/Alerts/2002", token, {})->status, 200);
    EXPECT_EQ(json(get("/api/ManageAlerts", token)).array().size(), 1);
    ASSERT_EQ(send("DELETE", "/api/Alerts", token, {})->status, 200);
    EXPECT_TRUE(json(get("/api/ManageAlerts", token)).array().isEmpty());
    // An empty list is a valid save and is answered with an empty array.
    EXPECT_EQ(send("POST", "/api/Alerts/2002", token, "[]")->body, "[]");
}

TEST_F(LocalServiceUserStateTest, SavingAlertsPutsTheProductOnTheWatchlist)
{
    const std::string token = newSubscriber();
    // Fetches the watchlist anew at each call, so every check below sees the state at that moment.
    const auto warrants = [&] { return idsOf(json(get("/api/WatchListInfo", token))["Warrants"].toArray()); };
    ASSERT_EQ(send("POST", "/api/Alerts/100007", token, "[]")->status, 200);
    EXPECT_TRUE(warrants().isEmpty()) << "an empty save adds nothing";

    ASSERT_EQ(
        send("POST", "/api/Alerts/100007", token, R"([{"Id":"0","ProductId":"100007","Criterion":"Expiry","Value":3}])")
            ->status,
        200);
    // No watchlist request was sent; saving a non-empty alert list is what added the warrant.
    EXPECT_EQ(warrants(), QJsonArray { 100007 });
    // Deleting the alerts leaves the product on the watchlist.
    ASSERT_EQ(send("DELETE", "/api/Alerts/100007", token, {})->status, 200);
    EXPECT_EQ(warrants(), QJsonArray { 100007 });
}

// Works on data the service provides by itself, not on alerts saved here. Prices and dates can
// move, so the limits are taken from the warrant's current record and the clock instead of fixed
// numbers.
TEST_F(LocalServiceUserStateTest, TheDemoSubscriberHasExpiryAndPriceAlertsOnAWarrantThatExpires)
{
    const std::string token = tokenFor("subscriber@example.com");
    const QJsonObject warrant = json(get("/api/Warrant/100001", token)).object();
    const QJsonArray alerts = json(get("/api/Alerts/100001", token)).array();
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0]["Criterion"], "Expiry");
    EXPECT_EQ(alerts[0]["Value"], 10);
    EXPECT_EQ(alerts[1]["Criterion"], "Price");
    const double price = alerts[1]["Value"].toDouble();
    const double last = warrant.value("LastTraded").toDouble();
    EXPECT_GT(price, 0);
    // The limit follows the last traded price: at 2.00 the alert may be at most 6.00.
    EXPECT_LE(price, 3 * last) << "within the editor's price range";
    // Times are in seconds, so ten days are 864000. The warrant must expire later than that, or
    // the expiry alert with Value 10 would already be due.
    EXPECT_GT(warrant.value("ExerciseDate").toDouble(), QDateTime::currentSecsSinceEpoch() + 10 * 86400);
    EXPECT_EQ(warrant.value("NotificationReceived"), true);
}

TEST_F(LocalServiceUserStateTest, AlertBodiesMustBeWrittenAsTheAppWritesThem)
{
    const std::string token = newSubscriber();
    // Each body departs from the accepted form in one respect, so a row that passes points to one
    // missing check. Among the less obvious ones are a ProductId that differs from the id in the
    // path, a criterion in lower case and an unknown extra field.
    const char* const badBodies[] = {
        R"([{"Id":0,"ProductId":"2002","Criterion":"Price","Value":1}])",
        R"([{"Id":"0","ProductId":2002,"Criterion":"Price","Value":1}])",
        R"([{"Id":"0","ProductId":"2003","Criterion":"Price","Value":1}])",
        R"([{"Id":"0","ProductId":"2002","Criterion":"price","Value":1}])",
        R"([{"Id":"0","ProductId":"2002","Criterion":"Price","Value":"1"}])",
        R"([{"Id":"0","ProductId":"2002","Criterion":"Price"}])",
        R"([{"Id":"0","ProductId":"2002","Criterion":"Price","Value":1,"Extra":true}])",
        R"({"Id":"0","ProductId":"2002","Criterion":"Price","Value":1})",
        "not json",
    };
    for (const char* body : badBodies) {
        EXPECT_EQ(send("POST", "/api/Alerts/2002", token, body)->status, 400) << body;
    }
    // The body is valid here, so the status can only come from the content type.
    EXPECT_EQ(send("POST", "/api/Alerts/2002", token, "[]", "text/plain")->status, 415);
    // None of the refused saves may have stored anything, not even in part.
    EXPECT_TRUE(json(get("/api/Alerts/2002", token)).array().isEmpty());
}

TEST_F(LocalServiceUserStateTest, NewsIsReadAndDeletedPerUser)
{
    const std::string token = newSubscriber();
    const QJsonArray first = json(get("/api/News?filter.pageNumber=0&filter.pageSize=5", token)).array();
    // The checks below index into this page, so the test stops here if it is short.
    ASSERT_EQ(first.size(), 5);
    for (int i = 1; i < first.size(); ++i) {
        // News comes newest first; equal dates are allowed, so their order among themselves is
        // left open.
        EXPECT_GE(first[i - 1]["PublishDate"].toDouble(), first[i]["PublishDate"].toDouble());
    }
    const std::string id = std::to_string(first[0]["Id"].toInt());
    EXPECT_EQ(first[0]["WasRead"], false);
    // Fetching a single item marks it as read, and the reply to that very request already says so.
    EXPECT_EQ(json(get("/api/News/" + id, token)).object().value("WasRead"), true);
    // Without a page number the first page is returned, so position 0 is still the item just read.
    EXPECT_EQ(json(get("/api/News?filter.pageSize=5", token)).array().at(0)["WasRead"], true);
    // A new subscriber still sees the same position as unread, so the mark belongs to the user and
    // not to the item.
    EXPECT_EQ(json(get("/api/News?filter.pageSize=5", newSubscriber())).array().at(0)["WasRead"], false);

    ASSERT_EQ(send("DELETE", "/api/News/" + id, token, {})->status, 200);
    EXPECT_EQ(get("/api/News/" + id, token)->status, 404);
    // The deleted item headed the list, so another one must have moved up.
    EXPECT_NE(json(get("/api/News?filter.pageSize=5", token)).array().at(0)["Id"], first[0]["Id"]);

    // The product filter keeps the news about that product.
    const QString title = json(get("/api/Underlying/2001/", token)).object().value("Title").toString();
    const QJsonArray about = json(get("/api/News?filter.productIds=2001&filter.pageSize=50", token)).array();
    // The loop below would pass on an empty list, so the filter has to find something first.
    EXPECT_FALSE(about.isEmpty());
    for (const QJsonValue& item : about) {
        EXPECT_TRUE(item["Headline"].toString().contains(title));
    }
    // A product id that is not a number is refused instead of being ignored.
    EXPECT_EQ(get("/api/News?filter.productIds=x", token)->status, 400);
}

TEST_F(LocalServiceUserStateTest, ProfileIsSavedWholeOrJustTheTraderNumber)
{
    const std::string token = newSubscriber();
    const QJsonObject profile { { "IsNotificationForAlertsEnable", false },
                                { "IsNotificationForNewsEnable", true },
                                { "IsNotificationForOnlyFXNewsEnable", true },
                                { "IsNotificationForOnlyFundNewsEnable", false } };
    ASSERT_EQ(send("PUT", "/api/UserProfile", token, QJsonDocument(profile).toJson().toStdString())->status, 200);
    QJsonObject expected = profile;
    // The full save carries just the four switches. The number is taken from the service, so the
    // comparison checks that the reply holds these five fields and no others.
    expected.insert("TraderPhoneNumber", json(get("/api/UserProfile", token))["TraderPhoneNumber"]);
    EXPECT_EQ(json(get("/api/UserProfile", token)).object(), expected);

    ASSERT_EQ(send("PUT", "/api/UserProfile?saveOnlyNumber=true", token, R"({"TraderPhoneNumber":"+41 58 000 11 22"})")
                  ->status,
              200);
    // This replaces the number in the expected object and leaves the switches, so the next check
    // also proves that saving the number did not touch them.
    expected.insert("TraderPhoneNumber", "+41 58 000 11 22");
    EXPECT_EQ(json(get("/api/UserProfile", token)).object(), expected);

    // The two forms of saving do not mix: the number must come alone and as a string, and a full
    // save needs all four switches as real booleans.
    const struct {
        const char* path;
        const char* body;
    } bad[] = {
        { "/api/UserProfile?saveOnlyNumber=true", R"({"TraderPhoneNumber":"1","IsNotificationForNewsEnable":true})" },
        { "/api/UserProfile?saveOnlyNumber=true", R"({"TraderPhoneNumber":41})" },
        { "/api/UserProfile",
          R"({"IsNotificationForAlertsEnable":"true","IsNotificationForNewsEnable":true,)"
          R"("IsNotificationForOnlyFXNewsEnable":true,"IsNotificationForOnlyFundNewsEnable":false})" },
        { "/api/UserProfile", R"({"IsNotificationForAlertsEnable":true})" },
    };
    for (const auto& c : bad) {
        EXPECT_EQ(send("PUT", c.path, token, c.body)->status, 400) << c.body;
    }
    // A refused save changes nothing, including those fields in it that were valid.
    EXPECT_EQ(json(get("/api/UserProfile", token)).object(), expected);
}

TEST_F(LocalServiceUserStateTest, StatisticsReportsAreKeptForInspection)
{
    const std::string token = tokenFor("unregistered@example.com");
    const QJsonObject report { { "GUID", "report-under-test" }, { "SessionsStat", QJsonArray { QJsonObject {} } } };
    ASSERT_EQ(send("POST", "/api/Statistics/Save", token, QJsonDocument(report).toJson().toStdString())->status, 200);
    // A report has to be a JSON object: an array is refused with 400, while an object sent as
    // plain text fails earlier, on its type, with 415.
    EXPECT_EQ(send("POST", "/api/Statistics/Save", token, "[]")->status, 400);
    EXPECT_EQ(send("POST", "/api/Statistics/Save", token, "{}", "text/plain")->status, 415);

    const LocalServiceProcess::Reply kept = service().control("GET", "/_control/statistics");
    ASSERT_EQ(kept.status, 200);
    // Looks for the report among those kept, so reports from elsewhere do not disturb the test.
    EXPECT_TRUE(QJsonDocument::fromJson(kept.body).array().contains(report));
}

TEST_F(LocalServiceUserStateTest, RequestsAreRecordedForInspection)
{
    // The log is emptied first because the exact count is checked below.
    control("DELETE", "/_control/requests");
    const std::string token = tokenFor("unregistered@example.com");
    get("/api/Warrants?filter.categories%5B%5D=1&filter.categories%5B%5D=3", token);
    const QJsonArray requests = QJsonDocument::fromJson(service().control("GET", "/_control/requests").body).array();
    // The token request and the API call make two; the control requests on either side must not
    // appear in the log.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0]["path"], "/token");
    EXPECT_EQ(requests[1]["path"], "/api/Warrants");
    // The escaped brackets are decoded in the name, and a repeated parameter is gathered into one
    // array of strings in the order sent.
    EXPECT_EQ(requests[1]["query"]["filter.categories[]"], (QJsonArray { "1", "3" }));
}

// The price alerts against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/Alert/AlertContentServiceImpl.h"

namespace {

class AlertContentServiceTest : public SubscriberServiceTest
{
protected:
    // The log holds the body as text; parsing it makes the comparison independent of key order and
    // spacing. Text that is no JSON array comes out as an empty array.
    static QJsonValue body(const QJsonObject& request)
    {
        return QJsonDocument::fromJson(request.value("body").toString().toUtf8()).array();
    }

    AlertContentServiceImpl service { std::make_shared<AlertTransportService>(), mapper() };
};

// The steps build on each other: what is saved first is then loaded, listed and deleted. The log
// is cleared between them because onlyRequest() expects a single request since the last clear.
TEST_F(AlertContentServiceTest, SavesLoadsAndDeletesTheAlertsOfAProduct)
{
    const std::vector<SetAlertDomainModel> alerts { { "0", "2003", "Price", 101.5 }, { "0", "2003", "Volume", 2000 } };
    const StreamEvent<std::vector<SetAlertDomainModel>> saved = awaitEvent(service.setAlerts(alerts, "2003"));
    ASSERT_TRUE(saved.value) << errorCode(saved);
    ASSERT_EQ(saved.value->size(), 2u);
    EXPECT_EQ((*saved.value)[0].criterion, "Price");
    EXPECT_EQ((*saved.value)[0].value, 101.5);
    EXPECT_NE((*saved.value)[0].id, "0") << "the service gives new alerts their ids";
    QJsonObject request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "POST /api/Alerts/2003");
    EXPECT_EQ(header(request, "Content-Type"), "application/json");
    const QJsonArray expectedBody {
        QJsonObject { { "Id", "0" }, { "ProductId", "2003" }, { "Criterion", "Price" }, { "Value", 101.5 } },
        QJsonObject { { "Id", "0" }, { "ProductId", "2003" }, { "Criterion", "Volume" }, { "Value", 2000 } },
    };
    // The request still carries the ids "0"; the new ids appear in the reply.
    EXPECT_EQ(body(request), QJsonValue(expectedBody));
    clearRequests();

    const StreamEvent<std::vector<SetAlertDomainModel>> loaded = awaitEvent(service.loadAlerts("2003"));
    ASSERT_TRUE(loaded.value);
    // Compares whole alerts, so the ids given on saving have to come back on loading.
    EXPECT_EQ(*loaded.value, *saved.value);
    request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "GET /api/Alerts/2003");
    EXPECT_EQ(header(request, "Content-Type"), "application/json");
    clearRequests();

    const StreamEvent<std::vector<ProductAlertDomainModel>> products = awaitEvent(service.loadAlertedProducts());
    ASSERT_TRUE(products.value) << errorCode(products);
    EXPECT_GE(products.value->size(), 2u) << "the demo subscriber's alert and the new ones";
    request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "GET /api/ManageAlerts");
    EXPECT_EQ(header(request, "Content-Type"), "application/json");
    clearRequests();

    ASSERT_TRUE(awaitEvent(service.deleteAlerts(2003)).value);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "DELETE /api/Alerts/2003");
    clearRequests();
    // A product without alerts answers with an empty list, not with an error.
    EXPECT_TRUE(awaitEvent(service.loadAlerts("2003")).value->empty());
    clearRequests();

    ASSERT_TRUE(awaitEvent(service.deleteAllAlerts()).value);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "DELETE /api/Alerts");
    clearRequests();
    // The demo subscriber's own alert goes as well, where the same call returned at least two
    // products' worth before.
    EXPECT_TRUE(awaitEvent(service.loadAlertedProducts()).value->empty());
}

TEST_F(AlertContentServiceTest, SavingNoAlertsPostsAnEmptyList)
{
    const StreamEvent<std::vector<SetAlertDomainModel>> saved = awaitEvent(service.setAlerts({}, "2003"));
    ASSERT_TRUE(saved.value) << errorCode(saved);
    EXPECT_TRUE(saved.value->empty());
    const QJsonObject request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "POST /api/Alerts/2003");
    // Compares the raw text, since body() would also turn a missing body into an empty array.
    EXPECT_EQ(request.value("body").toString(), "[]");
}

// Both replies arrive with status 200, so the error can come only from decoding: first an object
// in place of a list, then a list whose entry lacks its id.
TEST_F(AlertContentServiceTest, RepliesThatAreNoAlertListsFailWithTheMappingError)
{
    answerNext("GET", "/api/Alerts/2003", QJsonObject { { "Id", 1 } });
    EXPECT_EQ(errorCode(awaitEvent(service.loadAlerts("2003"))), 901);
    answerNext("GET", "/api/ManageAlerts", QJsonArray { QJsonObject { { "Name", "no id" } } });
    EXPECT_EQ(errorCode(awaitEvent(service.loadAlertedProducts())), 901);
}

TEST_F(AlertContentServiceTest, ProductIdsThatAreNoIntegersAreRefusedUnsent)
{
    // The id starts with a valid number, so the text has to be judged as a whole; placed in the
    // path, it would point to another route.
    EXPECT_EQ(errorCode(awaitEvent(service.setAlerts({}, "2003/../1"))), 400);
    EXPECT_EQ(errorCode(awaitEvent(service.loadAlerts("x"))), 400);
    // The 400 above is therefore raised locally, not answered by the service.
    EXPECT_TRUE(requests().isEmpty());
}

} // namespace

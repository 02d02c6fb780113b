// The usage-statistics upload against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/Statistics/StatisticsContentServiceImpl.h"

namespace {

using StatisticsContentServiceTest = ContentServiceTest;

// Sends one report through the service and inspects the request that arrived, then has the same
// call answered with an error. The body is compared as a parsed object, so key order and spacing
// do not matter.
TEST_F(StatisticsContentServiceTest, PostsTheReportAsItsJsonBody)
{
    signIn();
    StatisticsContentServiceImpl service(std::make_shared<StatisticsTransportService>(), mapper());
    const QJsonObject report { { "SessionId", "s-1" },
                               { "Events", QJsonArray { QJsonObject { { "Screen", "Watchlist" } } } } };
    ASSERT_TRUE(awaitEvent(service.sendStatistics(report)).value);
    const QJsonObject request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "POST /api/Statistics/Save");
    EXPECT_EQ(header(request, "Content-Type"), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object(), report);

    // Set after the successful call, so only the second upload fails; its status must reach the
    // caller as the error code.
    fault("POST", "/api/Statistics/Save", 500);
    EXPECT_EQ(errorCode(awaitEvent(service.sendStatistics(report))), 500);
}

} // namespace

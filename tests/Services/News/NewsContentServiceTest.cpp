// The news services against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/News/NewsContentServiceImpl.h"

namespace {

using Paging = NewsContentService::Paging;

class NewsContentServiceTest : public SubscriberServiceTest
{
protected:
    // Builds the paging parameters as key and text value pairs. The requests expected below show
    // the two keys as filter.pageNumber and filter.pageSize, so page("0", "20") asks for page 0
    // with 20 items.
    static Paging page(const char* number, const char* size)
    {
        return { { K::ApiRoutes::Pagination::page, number }, { K::ApiRoutes::Pagination::count, size } };
    }

    NewsContentServiceImpl service { std::make_shared<NewsTransportService>(), mapper() };
};

TEST_F(NewsContentServiceTest, NewsPagesSendTheProductFilterOnlyWhenGiven)
{
    // Without product ids the filter key must be missing from the request altogether, not sent
    // with an empty value; with "2001" it follows the paging keys.
    struct Row {
        std::optional<QString> productIds;
        Paging paging;
        const char* request;
    };
    const Row rows[] = {
        { std::nullopt, page("0", "20"), "GET /api/News filter.pageNumber=0&filter.pageSize=20" },
        { QStringLiteral("2001"), page("0", "10"),
          "GET /api/News filter.pageNumber=0&filter.pageSize=10&filter.productIds=2001" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        const StreamEvent<std::vector<NewsDomainModel>> news = awaitEvent(
            service.loadNews(row.productIds, row.paging, true));
        // Stops the test here on an error, because the next line dereferences the value; the error
        // code goes into the failure message.
        ASSERT_TRUE(news.value) << errorCode(news);
        EXPECT_FALSE(news.value->empty());
        EXPECT_EQ(describe(onlyRequest()).toStdString(), row.request);
        // Empties the request log, so that onlyRequest() in the next row sees just that row's
        // request.
        clearRequests();
    }
}

TEST_F(NewsContentServiceTest, LatestNewsIsTheFirstFiftyWithoutTheLogin)
{
    // The latest news are page 0 with a size of 50. The demo data has 41 items, so one page holds
    // them all.
    const StreamEvent<std::vector<NewsDomainModel>> news = awaitEvent(service.loadLatestNews());
    ASSERT_TRUE(news.value) << errorCode(news);
    EXPECT_EQ(news.value->size(), 41u) << "the demo service has 41 news items";
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/News filter.pageNumber=0&filter.pageSize=50");

    // With an unregistered login the 403 must reach the caller as an error, while the shared
    // forbidden handler stays uncalled.
    signIn(QStringLiteral("unregistered@example.com"));
    EXPECT_EQ(errorCode(awaitEvent(service.loadLatestNews())), 403);
    EXPECT_EQ(forbiddenHandler_->calls, 0);
}

TEST_F(NewsContentServiceTest, OneNewsItemLoadsAndDeletes)
{
    // The result has two levels: the event's value says that the call succeeded, and the optional
    // inside says whether there is an item. Both are asserted before the model is read.
    const StreamEvent<std::optional<NewsDomainModel>> item = awaitEvent(service.loadNewsDetails("501"));
    ASSERT_TRUE(item.value) << errorCode(item);
    ASSERT_TRUE(item.value->has_value());
    EXPECT_EQ((*item.value)->id, "501");
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/News/501");
    clearRequests();

    // This variant delivers the model itself rather than an optional, so one check is enough
    // before reading the id.
    const StreamEvent<NewsDomainModel> plain = awaitEvent(service.loadNewsDetailsWithoutForbiddenHandling("502"));
    ASSERT_TRUE(plain.value) << errorCode(plain);
    EXPECT_EQ(plain.value->id, "502");
    clearRequests();

    EXPECT_TRUE(awaitEvent(service.deleteNews("501")).value);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "DELETE /api/News/501");

    // In a path, "?" would start a query and "../" would climb out of the news route. Ids
    // containing them must end in error 400 for loading and deleting alike.
    EXPECT_EQ(errorCode(awaitEvent(service.loadNewsDetails("501?x"))), 400);
    EXPECT_EQ(errorCode(awaitEvent(service.deleteNews("../1"))), 400);
}

TEST_F(NewsContentServiceTest, RepliesThatAreNoNewsFailWithTheMappingError)
{
    // Each prepared reply is valid JSON of the wrong shape: an object where a list belongs, then
    // an array where a single item belongs. Both must give mapping error 901 rather than an empty
    // result. The reply has to be set before the call that receives it.
    answerNext("GET", "/api/News", QJsonObject { { "Items", QJsonArray() } });
    EXPECT_EQ(errorCode(awaitEvent(service.loadNews(std::nullopt, page("0", "20"), true))), 901);
    answerNext("GET", "/api/News/503", QJsonArray());
    EXPECT_EQ(errorCode(awaitEvent(service.loadNewsDetailsWithoutForbiddenHandling("503"))), 901);
}

} // namespace

/*
 * Checks paging, filters and saved filters of the product lists, along with the routes that give
 * the range of possible filter values. Expected results come mostly from the service itself: pages
 * are compared with one large page, filtered items with the condition asked for, and ranges with
 * the products they bound. A subscriber's filtered list request also stores its filter, which
 * separate routes read back by list and product, so tests about saved filters depend on who asks
 * and in which order.
 */
#include "LocalServiceTest.h"

#include "RecordShape.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using LocalServicePagingTest = LocalServiceTest;

TEST_F(LocalServicePagingTest, ListsComeInPagesThatCoverEveryProductOnce)
{
    const std::string token = tokenFor("unregistered@example.com");
    for (const char* route : { "/api/Warrants", "/api/MiniFutures" }) {
        SCOPED_TRACE(route);
        // One large page serves as the reference for the walk below. It is the whole list as long
        // as the list has no more than 500 entries.
        const int total = json(get(std::string(route) + "?filter.pageSize=500", token)).array().size();
        std::set<int> seen;
        int page = 0;
        for (;; ++page) {
            const QJsonArray items = json(get(std::string(route) + "?filter.pageNumber=" + std::to_string(page)
                                                  + "&filter.pageSize=20",
                                              token))
                                         .array();
            for (const QJsonValue& item : items) {
                // insert() reports false for an id seen before, so overlapping pages fail here. A
                // product left out between pages shows up in the count after the loop.
                EXPECT_TRUE(seen.insert(item["Id"].toInt()).second);
            }
            // A page with fewer than 20 items is the last. With 40 products, pages 0 and 1 are
            // full and the empty page 2 ends the loop.
            if (items.size() < 20) {
                break;
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), total);
        // Page numbers start at 0, so this asks for at least two full pages before the last one.
        // With 45 products the loop ends at page 2.
        EXPECT_GT(page, 1);
        // No paging keys: the first page of 20.
        EXPECT_EQ(json(get(route, token)).array().size(), 20);
    }
    const QJsonArray news
        = json(get("/api/News?filter.pageNumber=1&filter.pageSize=5", tokenFor("subscriber@example.com"))).array();
    // A full second page of five also means that there are at least ten news items.
    EXPECT_EQ(news.size(), 5);
}

TEST_F(LocalServicePagingTest, InvalidPagingIsABadRequest)
{
    const std::string token = tokenFor("subscriber@example.com");
    // A negative page, a page size of zero, text, a fraction, and a size beyond the limit are
    // refused and not adjusted to a valid value.
    for (const char* query : { "filter.pageNumber=-1", "filter.pageSize=0", "filter.pageNumber=abc",
                               "filter.pageSize=2.5", "filter.pageSize=100000" }) {
        EXPECT_EQ(get(std::string("/api/Warrants?") + query, token)->status, 400) << query;
        EXPECT_EQ(get(std::string("/api/News?") + query, token)->status, 400) << query;
    }
}

TEST_F(LocalServicePagingTest, FiltersNarrowTheLists)
{
    const std::string token = tokenFor("unregistered@example.com");
    // Warrants name their underlying in "ParentName", while the titles of mini futures begin with
    // it, so the title shows whether the product filter worked.
    const QString underlyingTitle = json(get("/api/Underlying/2001/", token)).object().value("Title").toString();
    // A hundred days in seconds added to the current time. The sum is a whole number, so the cast
    // in the query below loses nothing.
    const double inHundredDays = QDateTime::currentSecsSinceEpoch() + 100.0 * 86400;
    // Pairs a filter with the condition that its results must meet. The encoded %5B%5D is "[]":
    // the repeated key forms a list, and a warrant of either category passes.
    const struct {
        std::string path;
        std::function<bool(const QJsonObject&)> holds;
    } cases[] = {
        { "/api/Warrants?filter.contractOption=Put", [](const QJsonObject& w) { return w["StrikeType"] == "Put"; } },
        { "/api/Warrants?filter.categories%5B%5D=2&filter.categories%5B%5D=3",
          [](const QJsonObject& w) { return w["Category"] == 2 || w["Category"] == 3; } },
        { "/api/Warrants?filter.topOnly=true", [](const QJsonObject& w) { return w["IsTop"] == true; } },
        { "/api/Warrants?filter.productId=2001",
          [&](const QJsonObject& w) { return w["ParentName"] == underlyingTitle; } },
        { "/api/Warrants?filter.strikePriceMin=50.0&filter.strikePriceMax=80.5",
          [](const QJsonObject& w) {
              // Both bounds are inclusive.
              return w["StrikeLevel"].toDouble() >= 50 && w["StrikeLevel"].toDouble() <= 80.5;
          } },
        { "/api/Warrants?filter.maturityStartDate=" + std::to_string(static_cast<qint64>(inHundredDays)),
          [&](const QJsonObject& w) { return w["ExerciseDate"].toDouble() >= inHundredDays; } },
        { "/api/MiniFutures?filter.contractOption=Short",
          [](const QJsonObject& m) { return m["StrikeType"] == "Short"; } },
        { "/api/MiniFutures?filter.productId=2001&filter.tradedVolumeMin=0",
          [&](const QJsonObject& m) { return m["Title"].toString().startsWith(underlyingTitle); } },
    };
    const int all = json(get("/api/Warrants?filter.pageSize=500", token)).array().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The paths already have a query, so the page size can be appended with "&". The default
        // page of 20 would leave later matches unchecked.
        const QJsonArray items = json(get(c.path + "&filter.pageSize=500", token)).array();
        // An empty result would pass the loop below without checking anything, and a result as
        // long as the full list would mean that the filter was ignored.
        EXPECT_FALSE(items.isEmpty());
        EXPECT_LT(items.size(), all);
        for (const QJsonValue& item : items) {
            EXPECT_TRUE(c.holds(item.toObject()));
        }
    }
}

TEST_F(LocalServicePagingTest, InvalidFilterValuesAreABadRequest)
{
    const std::string token = tokenFor("unregistered@example.com");
    // The option names are not interchangeable: "Long" belongs to mini futures and "Call" to
    // warrants. The other values are an unknown category, a word that is no boolean, a date with a
    // fraction, and text in place of numbers.
    for (const char* path : { "/api/Warrants?filter.contractOption=Long", "/api/Warrants?filter.categories%5B%5D=4",
                              "/api/Warrants?filter.topOnly=yes", "/api/Warrants?filter.maturityStartDate=1.5",
                              "/api/Warrants?filter.strikePriceMin=ten", "/api/Warrants?filter.productId=abc",
                              "/api/MiniFutures?filter.contractOption=Call" }) {
        EXPECT_EQ(get(path, token)->status, 400) << path;
    }
}

TEST_F(LocalServicePagingTest, ASubscribersAppliedFilterBecomesTheSavedFilter)
{
    // Needs a subscriber of its own, since the list requests below change what is saved for the
    // user.
    const std::string token = newSubscriber();
    // Before the first filtered request there is nothing to read back.
    EXPECT_EQ(get("/api/UserWarrantsFilter?productId=2001", token)->status, 404);

    // This request for a list is also what saves the filter; there is no separate call for it.
    ASSERT_EQ(get("/api/Warrants?filter.productId=2001&filter.contractOption=Call&filter.strikePriceMin=50.0"
                  "&filter.topOnly=false&filter.categories%5B%5D=1&filter.pageNumber=0&filter.pageSize=20",
                  token)
                  ->status,
              200);
    // The query text comes back as typed JSON: "50.0" as the number 50, "false" as a boolean, one
    // category as an array of one. The paging keys are not part of the saved filter.
    EXPECT_EQ(json(get("/api/UserWarrantsFilter?productId=2001", token)).object(),
              (QJsonObject { { "ProductId", 2001 },
                             { "ContractOption", "Call" },
                             { "StrikePriceMin", 50 },
                             { "TopOnly", false },
                             { "Categories", QJsonArray { 1 } } }));
    // The list of all warrants keeps its own filter, asked for with an empty product id.
    EXPECT_EQ(get("/api/UserWarrantsFilter?productId=", token)->status, 404);

    // Without a product id the filter belongs to the list of all mini futures.
    ASSERT_EQ(get("/api/MiniFutures?filter.contractOption=Long&filter.maturityStartDate=1700000000"
                  "&miniFuturesView=true",
                  token)
                  ->status,
              200);
    // Neither a product id nor the miniFuturesView key is saved with it.
    EXPECT_EQ(json(get("/api/UserMiniFutureFilter?productId=", token)).object(),
              (QJsonObject { { "ContractOption", "Long" }, { "MaturityStartDate", 1700000000 } }));
    // An empty product id means the list of all products, but leaving the key out is an error.
    EXPECT_EQ(get("/api/UserMiniFutureFilter", token)->status, 400);
}

TEST_F(LocalServicePagingTest, RangesBoundTheProductsDerivatives)
{
    const std::string token = tokenFor("unregistered@example.com");
    const QJsonObject ranges = json(get("/api/ExtremeWarrantsFilterValues?productId=2001", token)).object();
    EXPECT_EQ(ranges.value("WarrantsExist"), true);
    EXPECT_EQ(ranges.value("ProductTitle"), json(get("/api/Underlying/2001/", token)).object().value("Title"));
    // No page size is given, so this checks the first 20 warrants against the ranges.
    for (const QJsonValue& w : json(get("/api/Warrants?filter.productId=2001", token)).array()) {
        EXPECT_GE(w["StrikeLevel"].toDouble(), ranges.value("StrikePriceMin").toDouble());
        EXPECT_LE(w["StrikeLevel"].toDouble(), ranges.value("StrikePriceMax").toDouble());
        EXPECT_GE(w["ExerciseDate"].toDouble(), ranges.value("MaturityStartDate").toDouble());
        EXPECT_LE(w["ExerciseDate"].toDouble(), ranges.value("MaturityEndDate").toDouble());
    }

    const QJsonObject all = json(get("/api/ExtremeWarrantsFilterValues?productId=", token)).object();
    EXPECT_EQ(all.value("WarrantsExist"), true);
    // A title makes sense for a single product, so the ranges over all products come without one.
    EXPECT_FALSE(all.contains("ProductTitle"));

    // A product without mini futures still gets a reply of the usual shape, with the flag set to
    // false, and not a 404.
    const QJsonObject none = json(get("/api/ExtremeMiniFutureFilterValues?productId=6001", token)).object();
    EXPECT_EQ(none.value("MiniFutureExist"), false);
    EXPECT_EQ(shapes::miniFutureRanges.mismatch(none), "");

    EXPECT_EQ(get("/api/ExtremeWarrantsFilterValues", token)->status, 400);
}

TEST_F(LocalServicePagingTest, TheDistanceToTheStrikeTravelsAsAFractionWhileRangesAndFiltersStayInPercent)
{
    const std::string token = tokenFor("unregistered@example.com");
    const QJsonObject ranges = json(get("/api/ExtremeWarrantsFilterValues?productId=2001", token)).object();
    const double minPercent = ranges.value("DistanceToStrikeMin").toDouble();
    const double maxPercent = ranges.value("DistanceToStrikeMax").toDouble();
    // The filter further down is set halfway between the two, which needs a range that is not a
    // single point.
    ASSERT_LT(minPercent, maxPercent);
    // Fractions rounded to four places are percentages to two: within 0.005 points of the range.
    double lowest = 1e9, highest = -1e9;
    // The extremes can lie anywhere in the list, so the page has to be large enough to hold all
    // warrants of the product.
    for (const QJsonValue& w : json(get("/api/Warrants?filter.productId=2001&filter.pageSize=500", token)).array()) {
        // A distance of 12.3449 % travels as 0.1234 and comes back as 12.34, which is 0.0049 off.
        const double percent = w["DistanceToStrikePct"].toDouble() * 100;
        lowest = std::min(lowest, percent);
        highest = std::max(highest, percent);
    }
    // The 0.005 lost by rounding, and a little room for floating-point error.
    EXPECT_NEAR(lowest, minPercent, 0.006);
    EXPECT_NEAR(highest, maxPercent, 0.006);

    // A list filter in percent keeps the warrants whose fraction reaches it.
    const double middle = (minPercent + maxPercent) / 2;
    const QJsonArray above = json(get("/api/Warrants?filter.productId=2001&filter.pageSize=500"
                                      "&filter.distanceToStrikeMin="
                                          + QString::number(middle, 'f', 2).toStdString(),
                                      token))
                                 .array();
    // The upper end of the range lies above the middle, so at least that warrant has to remain.
    EXPECT_FALSE(above.isEmpty());
    for (const QJsonValue& w : above) {
        // The filter value was rounded to two decimals and the fraction to four, each worth up to
        // 0.005 points, which adds up to 0.01.
        EXPECT_GE(w["DistanceToStrikePct"].toDouble() * 100, middle - 0.01);
    }
}

TEST_F(LocalServicePagingTest, TheSavedFilterControlSetsAndClearsAFilterPerListAndProduct)
{
    // The second demo subscriber starts with a saved filter of the list of all warrants.
    const std::string trader = tokenFor("trader@example.com");
    // Read before anything else, because the end of this test clears this filter.
    EXPECT_EQ(json(get("/api/UserWarrantsFilter?productId=", trader)).object(),
              (QJsonObject { { "ContractOption", "Call" } }));
    // A filter of the full list does not apply to the list of a single product.
    EXPECT_EQ(get("/api/UserWarrantsFilter?productId=2001", trader)->status, 404);

    // The address is written with a capital letter here but not at the login: the control route
    // finds the user regardless of case.
    control("POST", "/_control/saved-filter",
            { { "email", "Trader@example.com" },
              { "list", "miniFutures" },
              { "productId", 2001 },
              { "filter", QJsonObject { { "ContractOption", "Short" } } } });
    EXPECT_EQ(json(get("/api/UserMiniFutureFilter?productId=2001", trader)).object(),
              (QJsonObject { { "ContractOption", "Short" } }));
    // The filter set for product 2001 must not appear under the list of all mini futures.
    EXPECT_EQ(get("/api/UserMiniFutureFilter?productId=", trader)->status, 404);

    // Leaving out the filter clears the saved one, and leaving out the product id selects the list
    // of all warrants.
    control("POST", "/_control/saved-filter", { { "email", "trader@example.com" }, { "list", "warrants" } });
    EXPECT_EQ(get("/api/UserWarrantsFilter?productId=", trader)->status, 404);
}

TEST_F(LocalServicePagingTest, NewsCoverEveryChannelAndItemsWithoutOne)
{
    const QJsonArray news
        = json(get("/api/News?filter.pageNumber=0&filter.pageSize=50", tokenFor("subscriber@example.com"))).array();
    // A set, because many items share a channel and only the different values matter.
    std::set<int> channels;
    for (const QJsonValue& item : news) {
        // -1: no "ChannelId" at all.
        channels.insert(item.toObject().contains("ChannelId") ? item["ChannelId"].toInt() : -1);
    }
    // Compared as a whole, so a missing channel fails and so does an unexpected one. An id that is
    // present but not a number would read as 0 and fail too.
    EXPECT_EQ(channels, (std::set<int> { -1, 1, 2, 3, 4 }));
}

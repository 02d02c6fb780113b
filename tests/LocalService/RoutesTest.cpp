/*
 * Checks the service's HTTP routes by requesting them with an account's token and comparing
 * status, JSON shape and the relations between answers. A test first gets a token from the
 * fixture, passes it to its requests and parses the replies into Qt JSON values, which the shapes
 * then judge. Requests under /_control change how the service behaves, so the test that uses them
 * also clears its setting. The ids, list lengths and figures expected here belong to the data the
 * service serves and have to change together with it.
 */
#include "LocalServiceTest.h"

#include "RecordShape.h"

#include <set>

using LocalServiceRoutesTest = LocalServiceTest;

namespace {

// Accepts a single record or an array of them. An empty array passes without any check, so callers
// that need content must test for it. An element that is not an object is read as an empty one and
// fails on the first required key.
void expectShape(const QJsonValue& value, const RecordShape& shape, const std::string& where)
{
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            EXPECT_EQ(shape.mismatch(element.toObject()), "") << where;
        }
    } else {
        EXPECT_EQ(shape.mismatch(value.toObject()), "") << where;
    }
}

} // namespace

TEST_F(LocalServiceRoutesTest, EachRouteAnswersWithItsRecords)
{
    const std::string token = tokenFor("subscriber@example.com");
    // All three currencies are spelled out because the pair lists answer 400 when some are left
    // out, as a later test shows.
    const char* const usd = "filter.selectCHF=false&filter.selectUSD=true&filter.selectEUR=false";
    // One row for each route. The slash at the end of some paths is part of the route:
    // /api/Underlying/2001/ is found, while the same path without it gives 404.
    const struct {
        std::string path;
        const RecordShape* shape;
        // Whether the top level of the reply is an array; the shape then applies to each element
        // instead of the whole reply.
        bool list;
    } routes[] = {
        { "/api/Underlyings/SMI", &shapes::share, true },
        { "/api/Underlyings/MidCap", &shapes::share, true },
        { "/api/Underlying/2001/", &shapes::share, false },
        { "/api/Underlying/1001/", &shapes::share, false },
        { "/api/Indices/external", &shapes::index, true },
        { "/api/Indices/SMI", &shapes::index, true },
        { "/api/Indices/MidCap", &shapes::index, true },
        { "/api/Index/1003", &shapes::index, false },
        { "/api/Funds/ETF", &shapes::fund, true },
        { "/api/Funds/MutualFunds", &shapes::fund, true },
        { "/api/Fund/3101/", &shapes::fund, false },
        { "/api/Funds/Title/ETF", &shapes::title, false },
        { "/api/Funds/Title/MutualFunds", &shapes::title, false },
        { "/api/CandlesticksGraph/Smi", &shapes::candlestick, true },
        { "/api/CandlesticksGraph/MidCap", &shapes::candlestick, true },
        { "/api/CandlesticksGraph/Funds/ETF", &shapes::candlestick, true },
        { "/api/CandlesticksGraph/Funds/MutualFunds", &shapes::candlestick, true },
        { std::string("/api/CurrencyPairs?") + usd, &shapes::pair, true },
        { "/api/CurrencyPair/4001", &shapes::pair, false },
        { std::string("/api/PreciousMetals?") + usd, &shapes::pair, true },
        { "/api/PreciousMetal/5001", &shapes::pair, false },
        { std::string("/api/Cryptos?") + usd, &shapes::cryptoListItem, true },
        { "/api/Crypto/6001", &shapes::cryptoDetails, false },
        { "/api/Warrants?filter.pageNumber=0&filter.pageSize=20", &shapes::warrant, true },
        { "/api/Warrant/100001", &shapes::warrant, false },
        { "/api/Warrants/MostActive", &shapes::warrant, true },
        { "/api/ExtremeWarrantsFilterValues?productId=2001", &shapes::warrantRanges, false },
        { "/api/MiniFutures?filter.pageNumber=0&filter.pageSize=20", &shapes::miniFuture, true },
        { "/api/MiniFutures/200001", &shapes::miniFuture, false },
        { "/api/ExtremeMiniFutureFilterValues?productId=2001", &shapes::miniFutureRanges, false },
        { "/api/ManageAlerts", &shapes::alertedProduct, true },
        { "/api/Alerts/2001", &shapes::alert, true },
        { "/api/News?filter.pageNumber=0&filter.pageSize=20", &shapes::news, true },
        { "/api/News/502", &shapes::news, false },
        { "/api/Promotion", &shapes::promotion, false },
        { "/api/UserProfile", &shapes::profile, false },
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.path);
        const auto result = get(route.path, token);
        // A request that failed in transport has no response to look into, so this must stop the
        // test before the status is read.
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
        // rfind with position 0 tests for a prefix, so a suffix such as "; charset=utf-8" is
        // accepted.
        EXPECT_EQ(result->get_header_value("Content-Type").rfind("application/json", 0), 0u);
        const QJsonDocument document = json(result);
        ASSERT_EQ(document.isArray(), route.list);
        if (route.list) {
            // Needed because the shape check below would pass an empty list.
            EXPECT_FALSE(document.array().isEmpty());
            expectShape(document.array(), *route.shape, route.path);
        } else {
            expectShape(document.object(), *route.shape, route.path);
        }
    }
}

TEST_F(LocalServiceRoutesTest, PerformanceSeriesCoverEveryPeriod)
{
    const std::string token = tokenFor("unconfirmed@example.com");
    for (const char* period : { "intraday", "1month", "2months", "3months", "6months", "1year" }) {
        SCOPED_TRACE(period);
        const auto result = get(std::string("/api/PerformanceSeries/2001?period=") + period, token);
        ASSERT_EQ(result->status, 200);
        const QJsonObject series = json(result).object();
        EXPECT_EQ(shapes::chart.mismatch(series), "");
        const QJsonArray points = series.value("Data").toArray();
        // With fewer than two points the comparison of first and last X below would mean nothing.
        ASSERT_GT(points.size(), 1);
        expectShape(points, shapes::chartPoint, period);
        EXPECT_LT(points.first()["X"].toDouble(), points.last()["X"].toDouble());
    }
    // An unknown period and a missing one are both refused; there is no default period.
    EXPECT_EQ(get("/api/PerformanceSeries/2001?period=1week", token)->status, 400);
    EXPECT_EQ(get("/api/PerformanceSeries/2001", token)->status, 400);
}

TEST_F(LocalServiceRoutesTest, ASeriesLengthSetByTheControlHoldsUntilCleared)
{
    const std::string token = tokenFor("unconfirmed@example.com");
    // Requests the series anew on each call, so it shows the effect of the control requests made
    // in between.
    const auto points = [&token] {
        return json(get("/api/PerformanceSeries/2001?period=1year", token)).object().value("Data").toArray();
    };
    control("POST", "/_control/series", { { "points", 6 } });
    const QJsonArray six = points();
    ASSERT_EQ(six.size(), 6);
    expectShape(six, shapes::chartPoint, "six points");
    // Six points have five gaps of 60 each, so the first and last X lie 300 apart.
    EXPECT_EQ(six[5]["X"].toInteger() - six[0]["X"].toInteger(), 5 * 60);
    // The set series has fixed values: it starts at 100, has 200 at index 2 and 50 at index 4.
    EXPECT_EQ(six[2]["Y"].toDouble(), 200);
    EXPECT_EQ(six[4]["Y"].toDouble(), 50);
    EXPECT_EQ(six[0]["Y"].toDouble(), 100);
    // Lengths outside the accepted range are refused, both a negative one and 10000001.
    EXPECT_EQ(send("POST", "/_control/series", {}, R"({"points": -1})")->status, 400);
    EXPECT_EQ(send("POST", "/_control/series", {}, R"({"points": 10000001})")->status, 400);
    // Ends the override. Until then the one-year request would go on returning six points instead
    // of its own 261.
    control("POST", "/_control/clear");
    EXPECT_EQ(points().size(), 261);
}

TEST_F(LocalServiceRoutesTest, WatchlistAndSearchListHaveTheNineSections)
{
    const std::string token = tokenFor("subscriber@example.com");
    // The record shape is the one used in the watchlist, where sections hold full records. In the
    // search list every section uses the short listItem shape instead.
    const struct {
        const char* key;
        const RecordShape* record;
    } sections[] = {
        { "Warrants", &shapes::warrant },      { "MiniFutures", &shapes::miniFuture },
        { "Underlyings", &shapes::share },     { "Etfs", &shapes::fund },
        { "MutualFunds", &shapes::fund },      { "Indexes", &shapes::index },
        { "CurrencyPairs", &shapes::pair },    { "PreciousMetals", &shapes::pair },
        { "Cryptos", &shapes::cryptoDetails },
    };
    const QJsonObject watchlist = json(get("/api/WatchListInfo", token)).object();
    const QJsonObject search = json(get("/api/ProductsList", token)).object();
    // Together with the nine keys looked up below, the exact size rules out any additional
    // section.
    EXPECT_EQ(watchlist.size(), 9);
    EXPECT_EQ(search.size(), 9);
    // Collects the ids of all sections in one set. If a share and a fund both had id 2001, the set
    // would hold one entry fewer than the items counted.
    std::set<int> ids;
    int items = 0;
    for (const auto& section : sections) {
        SCOPED_TRACE(section.key);
        ASSERT_TRUE(watchlist.value(section.key).isArray());
        // The demo subscriber's watchlist holds one product of each kind.
        EXPECT_EQ(watchlist.value(section.key).toArray().size(), 1);
        expectShape(watchlist.value(section.key), *section.record, section.key);
        for (const QJsonValue& product : watchlist.value(section.key).toArray()) {
            // Being listed is not enough: the record itself must carry the flag that marks it as
            // watched.
            EXPECT_TRUE(product["IsInWatchList"].toBool());
        }
        ASSERT_TRUE(search.value(section.key).isArray());
        expectShape(search.value(section.key), shapes::listItem, section.key);
        for (const QJsonValue& item : search.value(section.key).toArray()) {
            ids.insert(item["Id"].toInt());
            ++items;
        }
    }
    // Feed topics and watchlist items name a product by its id alone.
    EXPECT_EQ(static_cast<int>(ids.size()), items);
}

TEST_F(LocalServiceRoutesTest, ProductValuesFollowTheirCodes)
{
    const std::string token = tokenFor("subscriber@example.com");
    for (const QJsonValue& w : json(get("/api/Warrants?filter.pageSize=500", token)).array()) {
        EXPECT_TRUE(w["StrikeType"] == "Put" || w["StrikeType"] == "Call");
        EXPECT_GE(w["Category"].toInt(), 1);
        EXPECT_LE(w["Category"].toInt(), 3);
    }
    for (const QJsonValue& m : json(get("/api/MiniFutures?filter.pageSize=500", token)).array()) {
        EXPECT_TRUE(m["StrikeType"] == "Long" || m["StrikeType"] == "Short");
    }
    const char* const all = "filter.selectCHF=true&filter.selectUSD=true&filter.selectEUR=true";
    for (const QJsonValue& metal : json(get(std::string("/api/PreciousMetals?") + all, token)).array()) {
        // Takes the text before the first slash, so "XAU/CHF" gives "XAU".
        const QString metalCode = metal["Title"].toString().section('/', 0, 0);
        EXPECT_TRUE(QStringList({ "XAU", "XAG", "XPT", "XPD" }).contains(metalCode)) << metalCode.toStdString();
    }
    for (const QJsonValue& crypto : json(get(std::string("/api/Cryptos?") + all, token)).array()) {
        EXPECT_TRUE(QStringList({ "BTC", "ETH", "LTC", "XLM" }).contains(crypto["Name"].toString().left(3)));
    }
}

TEST_F(LocalServiceRoutesTest, PairListsFollowTheCurrencySelection)
{
    const std::string token = tokenFor("unregistered@example.com");
    // Each case switches on exactly one currency, so a pair quoted in another one shows that the
    // filter was ignored.
    const struct {
        const char* query;
        const char* quote;
    } cases[] = {
        { "filter.selectCHF=true&filter.selectUSD=false&filter.selectEUR=false", "/CHF" },
        { "filter.selectCHF=false&filter.selectUSD=true&filter.selectEUR=false", "/USD" },
        { "filter.selectCHF=false&filter.selectUSD=false&filter.selectEUR=true", "/EUR" },
    };
    for (const auto& c : cases) {
        for (const char* route : { "/api/CurrencyPairs?", "/api/PreciousMetals?" }) {
            SCOPED_TRACE(std::string(route) + c.query);
            const QJsonArray pairs = json(get(std::string(route) + c.query, token)).array();
            EXPECT_FALSE(pairs.isEmpty());
            for (const QJsonValue& pair : pairs) {
                // The slash is part of the suffix, so only the quote currency counts: "CHF/USD"
                // does not pass as a CHF pair.
                EXPECT_TRUE(pair["Title"].toString().endsWith(QLatin1String(c.quote)));
            }
        }
    }
    // Leaving out two of the flags is an error; they are not taken as false.
    EXPECT_EQ(get("/api/CurrencyPairs?filter.selectCHF=true", token)->status, 400);
    // A valid selection that matches nothing is no error: it gives an empty array, not null or a
    // 404.
    EXPECT_EQ(get("/api/Cryptos?filter.selectCHF=true&filter.selectUSD=false&filter.selectEUR=false", token)->body,
              "[]");
}

TEST_F(LocalServiceRoutesTest, UnknownProductsAndRoutesAreNotFound)
{
    const std::string token = tokenFor("subscriber@example.com");
    // Several ids exist but belong to another kind of product, such as share 2001 asked for as an
    // index. This shows that each route looks only among its own kind.
    for (const char* path :
         { "/api/Index/2001", "/api/Underlying/3001/", "/api/Underlying/999999/", "/api/Fund/1234567/",
           "/api/Crypto/4001", "/api/Warrant/200001", "/api/MiniFutures/100001", "/api/News/9999", "/api/Nothing",
           // Share and fund details end with a slash, index details do not.
           "/api/Underlying/2001", "/api/Fund/3001", "/api/Index/1001/" }) {
        EXPECT_EQ(get(path, token)->status, 404) << path;
    }
    // The path exists and only the method is wrong, so the answer is 405 and not 404.
    EXPECT_EQ(send("PUT", "/api/Indices/SMI", token, "{}")->status, 405);
}

TEST_F(LocalServiceRoutesTest, AnIndexAsAnUnderlyingIsAShareRecordWithBidAndAskAtItsLevel)
{
    const std::string token = tokenFor("subscriber@example.com");
    const QJsonObject index = json(get("/api/Index/1001", token)).object();
    const QJsonObject underlying = json(get("/api/Underlying/1001/", token)).object();
    EXPECT_EQ(shapes::share.mismatch(underlying), "");
    EXPECT_EQ(underlying.value("Id"), index.value("Id"));
    EXPECT_EQ(underlying.value("Title"), index.value("Title"));
    const double level = underlying.value("LastTraded").toDouble();
    // Rules out a missing LastTraded, which would read as 0 and let the comparisons below pass for
    // missing prices too.
    EXPECT_GT(level, 0);
    // Compared exactly, because an index has no spread: bid and ask both repeat the level.
    EXPECT_EQ(underlying.value("PriceBid").toDouble(), level);
    EXPECT_EQ(underlying.value("PriceAsk").toDouble(), level);
}

TEST_F(LocalServiceRoutesTest, HttpsServesTheSameRoutes)
{
    const auto result = https()->Get("/api/Index/1001", bearer(tokenFor("unregistered@example.com")));
    // A failed connection or TLS handshake leaves the result empty, so the client's own error is
    // the only explanation to print.
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(shapes::index.mismatch(json(result).object()), "");
}

TEST_F(LocalServiceRoutesTest, ShareListCandlesArePercentagesHeadedByTheirIndex)
{
    const std::string token = tokenFor("subscriber@example.com");
    const struct {
        const char* candles;
        const char* index;
        const char* shares;
    } lists[] = {
        { "/api/CandlesticksGraph/Smi", "/api/Indices/SMI", "/api/Underlyings/SMI" },
        { "/api/CandlesticksGraph/MidCap", "/api/Indices/MidCap", "/api/Underlyings/MidCap" },
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.candles);
        const QJsonArray candles = json(get(list.candles, token)).array();
        const QJsonArray indices = json(get(list.index, token)).array();
        const QJsonArray shares = json(get(list.shares, token)).array();
        ASSERT_EQ(indices.size(), 1);
        // One candle for each share and one for the index: 20 shares would need 21 candles. The
        // index comes first, which the next check relies on.
        ASSERT_EQ(candles.size(), shares.size() + 1);
        EXPECT_EQ(candles.first().toObject().value("ProductId"), indices.first().toObject().value("Id"));
        // With a PriceChangePct of 0.0123, Last must be 1.23, give or take 0.01.
        for (const QJsonValue& value : candles) {
            const QJsonObject candle = value.toObject();
            // The last value is the change in percent (the change travels as a fraction).
            EXPECT_NEAR(candle.value("Last").toDouble(), candle.value("PriceChangePct").toDouble() * 100, 0.01);
            EXPECT_LE(candle.value("Low").toDouble(), candle.value("High").toDouble());
            // An index level or share price sent by mistake would usually lie far beyond 50, while
            // a day's change in percent stays well below it.
            EXPECT_LT(std::abs(candle.value("High").toDouble()), 50) << "a percentage, not a price";
        }
    }
}

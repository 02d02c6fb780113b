// The share, index, fund, title, candlestick and performance services and the two list data
// providers against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentServiceImpl.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentServiceImpl.h"
#include "Library/BusinessLogic/Services/FundData/FundsDataProviderImpl.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"
#include "Library/BusinessLogic/Services/TitleData/TitleDataContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingsDataProviderImpl.h"

#include <functional>

namespace {

using K::ErrorsConstant;

// The fixture builds one content service per area, each over its own transport service and the
// shared mapper. A test calls a load, awaitEvent waits for the stream's value or error, and
// describe(onlyRequest()) shows what went over the wire. Since onlyRequest looks at a single
// request, tests that check several loads call clearRequests between them. Prepared replies and
// faults must be set before the load they are meant for. The two provider tests use closures and
// spinUntil instead of streams.
class MarketDataServicesTest : public SubscriberServiceTest
{
public:
    // The members are public because the operation table's lambdas reach them through a
    // MarketDataServicesTest reference, which C++ does not allow for protected members even from
    // the derived test class. They are initialised when the fixture is constructed, before SetUp
    // runs.
    std::shared_ptr<UnderlyingContentServiceImpl> underlyings = std::make_shared<UnderlyingContentServiceImpl>(
        std::make_shared<UnderlyingTransportService>(), mapper());
    std::shared_ptr<IndicesContentServiceImpl> indices = std::make_shared<IndicesContentServiceImpl>(
        std::make_shared<IndicesTransportService>(), mapper());
    std::shared_ptr<FundDataContentServiceImpl> funds = std::make_shared<FundDataContentServiceImpl>(
        std::make_shared<FundDataTransportService>(), mapper());
    std::shared_ptr<TitleDataContentServiceImpl> titles = std::make_shared<TitleDataContentServiceImpl>(
        std::make_shared<TitleDataTransportService>(), mapper());
    std::shared_ptr<CandlestickDataContentServiceImpl> candlesticks
        = std::make_shared<CandlestickDataContentServiceImpl>(std::make_shared<CandlestickDataTransportService>(),
                                                              mapper());
    // Held by value, unlike the others: neither data provider takes it, so nothing shares it.
    PerformanceContentServiceImpl performance { std::make_shared<PerformanceTransportService>(), mapper() };
};

// One operation and the request it must send. Its outcome is the number of records of a list
// or the identifier of a single record (empty for records without one).
struct OperationRow {
    const char* name;
    // The fixed signature lets generic lambdas over different record types sit in one table; each
    // turns its outcome into text through countOf or idOf.
    std::function<StreamEvent<QString>(MarketDataServicesTest&)> run;
    const char* request;
};

QString idText(const QString& id)
{
    return id;
}

// Waits for the stream and keeps only the size: twelve records become "12". An empty list becomes
// "0" and still counts as a value; the optional stays empty only when the stream delivered none,
// and the error is passed on.
template<typename T>
StreamEvent<QString> countOf(const Single<std::vector<T>>& stream)
{
    StreamEvent<std::vector<T>> event = awaitEvent(stream);
    return { event.value ? std::optional<QString>(QString::number(event.value->size())) : std::nullopt, event.error };
}

template<typename T>
StreamEvent<QString> idOf(const Single<T>& stream)
{
    StreamEvent<T> event = awaitEvent(stream);
    std::optional<QString> id;
    if (event.value) {
        // The branch is chosen at compile time by the shape of the record, and the order matters:
        // first a record with its own id, then a wrapper that has to be dereferenced to reach one,
        // last a record without an id.
        if constexpr (requires { event.value->id; }) {
            id = idText(event.value->id);
        } else if constexpr (requires { (*event.value)->id; }) {
            // An empty wrapper gives "none", which keeps a load that succeeded without a record
            // apart from one that failed.
            id = *event.value ? idText((*event.value)->id) : QStringLiteral("none");
        } else {
            // The empty text is still a value, so the caller can tell that the load succeeded.
            id = QString();
        }
    }
    return { id, event.error };
}

TEST_F(MarketDataServicesTest, EveryOperationSendsItsRouteAndReadsItsRecords)
{
    // To cover a new operation, add a row with its call and the exact text of its request.
    const std::vector<OperationRow> rows {
        { "SMI shares", [](auto& t) { return countOf(t.underlyings->loadSMIUnderlyings()); },
          "GET /api/Underlyings/SMI" },
        { "MidCap shares", [](auto& t) { return countOf(t.underlyings->loadMidCapUnderlyings()); },
          "GET /api/Underlyings/MidCap" },
        { "one share", [](auto& t) { return idOf(t.underlyings->loadUnderlying("2001")); },
          "GET /api/Underlying/2001/" },
        { "foreign indices", [](auto& t) { return countOf(t.indices->loadExternalIndices()); },
          "GET /api/Indices/external" },
        { "SMI header", [](auto& t) { return idOf(t.indices->loadSMIIndex()); }, "GET /api/Indices/SMI" },
        { "MidCap header", [](auto& t) { return idOf(t.indices->loadMidCapIndex()); }, "GET /api/Indices/MidCap" },
        { "one index", [](auto& t) { return idOf(t.indices->loadIndex("1003")); }, "GET /api/Index/1003" },
        { "ETFs", [](auto& t) { return countOf(t.funds->loadETFs()); }, "GET /api/Funds/ETF" },
        { "mutual funds", [](auto& t) { return countOf(t.funds->loadMutualFunds()); }, "GET /api/Funds/MutualFunds" },
        { "one fund", [](auto& t) { return idOf(t.funds->loadFund("3101")); }, "GET /api/Fund/3101/" },
        { "ETF title", [](auto& t) { return idOf(t.titles->loadETFTitle()); }, "GET /api/Funds/Title/ETF" },
        { "mutual fund title", [](auto& t) { return idOf(t.titles->loadMutualFundsTitle()); },
          "GET /api/Funds/Title/MutualFunds" },
        { "SMI candles", [](auto& t) { return countOf(t.candlesticks->loadSMICandlesticks()); },
          "GET /api/CandlesticksGraph/Smi" },
        { "MidCap candles", [](auto& t) { return countOf(t.candlesticks->loadMidCapCandlesticks()); },
          "GET /api/CandlesticksGraph/MidCap" },
        { "ETF candles", [](auto& t) { return countOf(t.candlesticks->loadETFCandlesticks()); },
          "GET /api/CandlesticksGraph/Funds/ETF" },
        { "mutual fund candles", [](auto& t) { return countOf(t.candlesticks->loadMutualFundCandlesticks()); },
          "GET /api/CandlesticksGraph/Funds/MutualFunds" },
        { "performance",
          [](auto& t) { return idOf(t.performance.loadPerformance("2001", K::Chart::Period::oneMonth)); },
          "GET /api/PerformanceSeries/2001 period=1month" },
    };
    for (const OperationRow& row : rows) {
        SCOPED_TRACE(row.name);
        const StreamEvent<QString> event = row.run(*this);
        // Only the arrival of a value is checked here; RecordsCarryTheServiceData looks at the
        // contents.
        ASSERT_TRUE(event.value) << "error " << errorCode(event);
        // The whole text is compared, so the slash that ends the share and fund routes counts, as
        // does its absence from the index route.
        EXPECT_EQ(describe(onlyRequest()).toStdString(), row.request);
        // Without this the next row would find two requests where onlyRequest looks for one.
        clearRequests();
    }
}

TEST_F(MarketDataServicesTest, RecordsCarryTheServiceData)
{
    const StreamEvent<std::vector<UnderlyingDomainModel>> smi = awaitEvent(underlyings->loadSMIUnderlyings());
    ASSERT_TRUE(smi.value);
    ASSERT_EQ(smi.value->size(), 12u);
    // Twelve shares with identifiers from 2001 to 2012 are expected in this list.
    for (const UnderlyingDomainModel& share : *smi.value) {
        EXPECT_GE(share.id.toInt(), 2001);
        EXPECT_LE(share.id.toInt(), 2012);
    }
    // The first value is the event's optional, the second unwraps it, and the arrow reaches into
    // the record's own wrapper. 2101 lies outside the range above: a single share can be loaded
    // without being in the SMI list.
    EXPECT_EQ(awaitEvent(underlyings->loadUnderlying("2101")).value.value()->id, "2101");
    EXPECT_EQ(awaitEvent(indices->loadSMIIndex()).value->id, "1001");
    EXPECT_EQ(awaitEvent(indices->loadMidCapIndex()).value->id, "1002");
    EXPECT_EQ(awaitEvent(funds->loadETFs()).value->size(), 6u);
    EXPECT_EQ(awaitEvent(funds->loadMutualFunds()).value->size(), 5u);
}

TEST_F(MarketDataServicesTest, PerformancePeriodsTravelAsTheServiceSpellsThem)
{
    const std::pair<K::Chart::Period, const char*> rows[] = {
        { K::Chart::Period::intraday, "intraday" }, { K::Chart::Period::oneMonth, "1month" },
        { K::Chart::Period::twoMonths, "2months" }, { K::Chart::Period::threeMonths, "3months" },
        { K::Chart::Period::sixMonths, "6months" }, { K::Chart::Period::year, "1year" },
    };
    for (const auto& [period, value] : rows) {
        SCOPED_TRACE(value);
        // 1001 is the SMI index, whereas the operation table asks for share 2001: both use the
        // same route.
        ASSERT_TRUE(awaitEvent(performance.loadPerformance("1001", period)).value);
        EXPECT_EQ(describe(onlyRequest()).toStdString(),
                  std::string("GET /api/PerformanceSeries/1001 period=") + value);
        clearRequests();
    }
}

TEST_F(MarketDataServicesTest, DomesticIndexHeaderIsTheFirstRecordAndNeedsOne)
{
    // Real index records are borrowed for the domestic route and cut to two, enough to tell the
    // first from the last.
    QJsonArray two = currentReply("api/Indices/external").toArray();
    ASSERT_GE(two.size(), 2);
    while (two.size() > 2) {
        two.removeLast();
    }
    const QJsonValue idValue = two.at(0).toObject().value("Id");
    // The service may send the identifier as text or as a number, while the model holds text, so
    // both forms are brought to a string before comparing.
    const QString firstId = idValue.isString() ? idValue.toString() : QString::number(idValue.toInteger());

    answerNext("GET", "/api/Indices/SMI", two);
    const StreamEvent<IndexDomainModel> first = awaitEvent(indices->loadSMIIndex());
    ASSERT_TRUE(first.value);
    EXPECT_EQ(first.value->id, firstId);

    // With no record there is nothing to show as the header, so an empty list must end in the
    // mapping error and not in a blank index.
    answerNext("GET", "/api/Indices/MidCap", QJsonArray());
    EXPECT_EQ(errorCode(awaitEvent(indices->loadMidCapIndex())), 901);
}

TEST_F(MarketDataServicesTest, MalformedRepliesFailWithTheMappingError)
{
    // Each of these replies is valid JSON of the wrong shape: an object for a list here, then
    // arrays where a title and a performance series are expected.
    answerNext("GET", "/api/Underlyings/SMI", QJsonObject { { "Id", 1 } });
    EXPECT_EQ(errorCode(awaitEvent(underlyings->loadSMIUnderlyings())), 901);

    answerNext("GET", "/api/Funds/Title/ETF", QJsonArray { 1, 2 });
    EXPECT_EQ(errorCode(awaitEvent(titles->loadETFTitle())), 901);

    answerNext("GET", "/api/PerformanceSeries/2001", QJsonArray());
    EXPECT_EQ(errorCode(awaitEvent(performance.loadPerformance("2001", K::Chart::Period::year))), 901);
}

TEST_F(MarketDataServicesTest, TransportErrorsReachTheCallerUnchanged)
{
    EXPECT_EQ(errorCode(awaitEvent(funds->loadFund("999999"))), 404);
    // The injected status is 503, yet the code expected at the caller is 500, so the code must not
    // be taken for the raw HTTP status.
    fault("GET", "/api/CandlesticksGraph/MidCap", 503);
    EXPECT_EQ(errorCode(awaitEvent(candlesticks->loadMidCapCandlesticks())), 500);
}

TEST_F(MarketDataServicesTest, IdentifiersThatAreNoIntegersAreRefusedUnsent)
{
    // Identifiers become part of the path. Unchecked, "12/../13" could lead to another record and
    // "12?x=1" could add a query; the others are empty, letters, or digits split by a space.
    for (const char* id : { "", "12/../13", "12?x=1", "abc", "1 2" }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(errorCode(awaitEvent(indices->loadIndex(id))), 400);
        EXPECT_EQ(errorCode(awaitEvent(underlyings->loadUnderlying(id))), 400);
        EXPECT_EQ(errorCode(awaitEvent(performance.loadPerformance(id, K::Chart::Period::intraday))), 400);
    }
    // Fifteen refused loads, three for each of five identifiers, and no request recorded: the 400
    // is produced on this side and does not come from the service.
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(MarketDataServicesTest, FundsDataProviderChoosesTheLoadByListType)
{
    // The provider shares the fixture's services, so its loads show up in the same list of
    // requests.
    FundsDataProviderImpl provider(funds, candlesticks, titles);
    std::optional<TitleDomainModel> title;
    // The list type alone picks the route: mf leads to the mutual fund title, and etf further down
    // to the ETF list.
    provider.loadTitle(K::FundType::mf, [&](TitleDomainModel value) { title = std::move(value); }, {});
    ASSERT_TRUE(spinUntil([&] { return title.has_value(); }));
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/Funds/Title/MutualFunds");
    // The title request has to go before the fund request can be the only one.
    clearRequests();

    std::optional<size_t> etfs;
    provider.loadFunds(K::FundType::etf, [&](std::vector<FundDomainModel> value) { etfs = value.size(); }, {});
    ASSERT_TRUE(spinUntil([&] { return etfs.has_value(); }));
    EXPECT_EQ(*etfs, 6u);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/Funds/ETF");
}

TEST_F(MarketDataServicesTest, UnderlyingsDataProviderLoadsAreIndependent)
{
    UnderlyingsDataProviderImpl provider(underlyings, candlesticks, indices);
    // Only the SMI candle route is broken, and this is done before any load starts.
    fault("GET", "/api/CandlesticksGraph/Smi", 500);
    std::optional<size_t> shares;
    std::optional<int> candleError;
    std::optional<QString> index;
    // All three loads start before the first wait, so they are under way together and the failing
    // one has the chance to disturb the others. The closures that must not run record a failure if
    // they do.
    provider.loadCandlesticks(
        K::UnderlyingType::smi, [](std::vector<CandlestickDomainModel>) { ADD_FAILURE() << "candles loaded"; },
        [&](ErrorBuilder error) { candleError = error.code(); });
    provider.loadUnderlyings(
        K::UnderlyingType::smi, [&](std::vector<UnderlyingDomainModel> value) { shares = value.size(); },
        [](ErrorBuilder) { ADD_FAILURE() << "shares failed"; });
    provider.loadIndex(
        K::UnderlyingType::midcap, [&](IndexDomainModel value) { index = value.id; },
        [](ErrorBuilder) { ADD_FAILURE() << "index failed"; });
    // Each optional is tested for holding a value, whatever that value is, so the wait ends once
    // the two successes and the error have all arrived.
    ASSERT_TRUE(spinUntil([&] { return shares && candleError && index; }));
    EXPECT_EQ(*candleError, 500);
    EXPECT_EQ(*shares, 12u);
    // The MidCap header was asked for alongside SMI shares, so 1002 also shows that each call goes
    // by its own list type.
    EXPECT_EQ(*index, "1002");
}

} // namespace

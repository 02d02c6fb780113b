// The watch's messages through a session of the test's own, answered by the handler with the
// application's watch data service against the local service.
#include "Services/Common/ContentServiceTest.h"
#include "support/QuietNetwork.h"

#include "Application/Watch/WatchAppDataAdapterImpl.h"
#include "Application/Watch/WatchKitAppHandler.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"
#include "Library/BusinessLogic/Services/Watch/WatchServiceFactoryImpl.h"
#include "Platform/Core/NumberText.h"
#include "support/TestWatchSession.h"
#include "support/Waits.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

// Success replies carry this one key. The tests compare whole maps, so a reply with an additional
// key, or with an error beside the result, fails the comparison.
QVariantMap result(const QVariant& value)
{
    return { { QStringLiteral("resultReplyKey"), value } };
}

// Nests code and description under one key. Both come from the ErrorBuilder passed in, so a test
// names just the error constant and gets the localized text that belongs to it.
QVariantMap errorReply(const ErrorBuilder& error)
{
    return { { QStringLiteral("errorReplyKey"),
               QVariantMap { { QStringLiteral("codeKey"), error.code() },
                             { QStringLiteral("descriptionKey"), error.localizedDescription() } } } };
}

// The name goes into the message as given, without a check or a change of case, which lets the
// rows send names such as "SMI" or "indices" that must get no reply.
QVariantMap request(const char* name)
{
    return { { QStringLiteral("request"), QString::fromLatin1(name) } };
}

// Takes a QVariant so that malformed parameters can be sent too, for instance a bare text where a
// map belongs.
QVariantMap newsDetails(const QVariant& parameters)
{
    return { { QStringLiteral("request"), QStringLiteral("newsDetails") },
             { QStringLiteral("parameters"), parameters } };
}

// A string literal picks this overload and is wrapped as the "id" text. To send text as the
// parameters themselves, a caller has to pass a QVariant explicitly.
QVariantMap newsDetails(const char* id)
{
    return newsDetails(QVariantMap { { QStringLiteral("id"), QString::fromLatin1(id) } });
}

// A number of the service's reply as the watch gets it.
QString text(const QJsonValue& number)
{
    return NumberText::shortest(number.toDouble());
}

// The service sends the change as a fraction and the watch gets per cent. The product is not
// rounded: 0.07 * 100 in double arithmetic gives 7.000000000000001, and the literal tables below
// expect exactly that text.
QString change(const QJsonObject& record)
{
    return NumberText::shortest(record.value("PriceChangePct").toDouble() * 100);
}

// The items the watch should get for the records of a reply, built from the reply itself.
QVariantMap shareListItem(const QJsonObject& share)
{
    // A share that has not traded has no numeric LastTraded; its price is then that of 0.0, and
    // the item still has all three keys.
    return { { "titleKey", share.value("Title").toString() },
             { "priceKey", text(share.value("LastTraded").isDouble() ? share.value("LastTraded") : QJsonValue(0.0)) },
             { "priceChangeKey", change(share) } };
}

QVariantMap indexListItem(const QJsonObject& index)
{
    // toString(default) falls back to Title when MarketsTitle is missing or is no string. A
    // MarketsTitle that is present but empty would be kept as it is.
    return { { "titleKey", index.value("MarketsTitle").toString(index.value("Title").toString()) },
             { "priceKey", text(index.value("LastTraded")) },
             { "priceChangeKey", change(index) },
             { "dateKey", text(index.value("PriceDateTime")) } };
}

QVariantMap newsItem(const QJsonObject& news)
{
    // The id is formatted as an integer, so 42 becomes "42", while the date goes through the
    // double formatting. The read flag travels as the text "true" or "false"; a record without
    // WasRead counts as unread.
    return { { "idKey", QString::number(news.value("Id").toInteger()) },
             { "titleKey", news.value("Headline").toString() },
             { "textKey", news.value("NewsText").toString() },
             { "dateKey", text(news.value("PublishDate")) },
             { "wasRead", news.value("WasRead").toBool() ? QStringLiteral("true") : QStringLiteral("false") } };
}

// Adds bid, ask and the product type to the plain share item, so that title, price and change
// follow the same rules in the share lists and in the watchlist.
QVariantMap watchlistQuote(const QJsonObject& quote, const char* productType)
{
    QVariantMap item = shareListItem(quote);
    item.insert("bidKey", text(quote.value("PriceBid")));
    item.insert("askKey", text(quote.value("PriceAsk")));
    item.insert("productTypeKey", QString::fromLatin1(productType));
    return item;
}

QVariantMap watchlistIndex(const QJsonObject& index)
{
    // Watchlist indices differ from those of the markets list in two ways: they have no date, and
    // they carry product type "2".
    QVariantMap item = indexListItem(index);
    item.remove("dateKey");
    item.insert("productTypeKey", QStringLiteral("2"));
    return item;
}

// Keeps the order of the records. An empty array gives an empty list, and an entry that is no
// object is handed to the item builder as an empty object.
QVariantList items(const QJsonArray& records, const std::function<QVariantMap(const QJsonObject&)>& item)
{
    QVariantList list;
    for (const QJsonValue& record : records) {
        list.append(item(record.toObject()));
    }
    return list;
}

// Shares, warrants, then indices of a watchlist reply.
QVariantList watchlistItems(const QJsonObject& watchlist)
{
    // The order of the output comes from these three steps, not from the reply: shares as type
    // "0", warrants as "1", then indices. Other sections are not read, so funds and currency pairs
    // leave no trace.
    QVariantList list = items(watchlist.value("Underlyings").toArray(),
                              [](const QJsonObject& share) { return watchlistQuote(share, "0"); });
    list += items(watchlist.value("Warrants").toArray(),
                  [](const QJsonObject& warrant) { return watchlistQuote(warrant, "1"); });
    list += items(watchlist.value("Indexes").toArray(), watchlistIndex);
    return list;
}

// A watchlist reply with the given sections and the other ones empty.
QJsonObject watchlistReply(const QJsonObject& sections)
{
    // All nine sections are present in the result, since toArray() turns a missing one into an
    // empty array. A key in the argument that is not in this list is dropped, so a misspelt
    // section would silently come out empty.
    QJsonObject reply;
    for (const char* key : { "Warrants", "MiniFutures", "Underlyings", "Etfs", "MutualFunds", "Indexes",
                             "CurrencyPairs", "PreciousMetals", "Cryptos" }) {
        reply.insert(QLatin1String(key), sections.value(QLatin1String(key)).toArray());
    }
    return reply;
}

// Fixture that puts a real handler between a test session and the local service. A test sends a
// message through the session, the handler makes its request through the transport of the base
// fixture, and the reply is read from the delivery that send() returned.
class WatchKitAppHandlerTest : public SubscriberServiceTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, so that the handler and its data service are made in the
        // environment it sets up.
        SubscriberServiceTest::SetUp();
        makeHandler();
    }

    // The handler as start-up makes it, the session's delegate.
    void makeHandler()
    {
        // The fixture owns the handler and the session gets a plain pointer to it. Each new
        // handler therefore has to be set as the delegate again, which is why both steps are kept
        // together here.
        handler = std::make_unique<WatchKitAppHandler>(&session, WatchServiceFactoryImpl().makeWatchAppDataService(),
                                                       std::make_unique<WatchAppDataAdapterImpl>());
        session.setDelegate(handler.get());
    }

    void TearDown() override
    {
        // Deliveries under way are joined before the handler is destroyed; otherwise one could
        // still call into a delegate that is gone. The base fixture is torn down last, after the
        // handler that works on top of it.
        session.joinDeliveries();
        handler.reset();
        SubscriberServiceTest::TearDown();
    }

    // Sends the message and waits for its reply; the message must be answered exactly once, on
    // the main thread.
    QVariantMap answer(const QVariantMap& message)
    {
        // Waiting for a first reply is not enough to prove that there is just one; onlyReply()
        // settles that. On a timeout the test goes on, and the caller compares against an empty
        // map.
        const auto delivery = session.send(message);
        EXPECT_TRUE(spinUntil([&delivery] { return delivery->replyCount() > 0; })) << "no reply";
        return onlyReply(*delivery);
    }

    // The one reply of a delivery, once nothing more can come: the session is done with it, no
    // request is under way and the main thread has nothing left to deliver.
    QVariantMap onlyReply(const TestWatchSession::Delivery& delivery)
    {
        // The order matters: the delegate has to return before its request can be counted on to
        // exist, and the network has to be quiet before the replies are read. Read earlier, the
        // list could miss a second reply.
        EXPECT_TRUE(spinUntil([&delivery] { return delivery.delegateReturned(); }));
        EXPECT_TRUE(testwait::waitForQuietNetwork(*transport_));
        EXPECT_TRUE(delivery.repliedOnMainThread());
        const std::vector<QVariantMap> replies = delivery.replies();
        EXPECT_EQ(replies.size(), 1u) << "a message is answered exactly once";
        // Without a reply, front() on the empty vector would be undefined behaviour; the empty map
        // makes the caller's comparison fail instead.
        return replies.empty() ? QVariantMap() : replies.front();
    }

    // Declared before the handler, which holds a pointer to it: members are destroyed in reverse
    // order, so the session outlives the handler.
    TestWatchSession session;
    std::unique_ptr<WatchKitAppHandler> handler;
};

// Silence is the expected outcome here, as opposed to an error reply. A parameter that is not
// text, even beside a valid id, makes the whole message unanswerable, whereas a text id of the
// wrong form does get an error reply in a later test.
TEST_F(WatchKitAppHandlerTest, MessagesThatNameNoRequestOrComeWithoutAWatchGetNoReply)
{
    // Both flags default to true, so the rows about message content run with a watch present. The
    // first two rows send a valid "smi" request, which leaves the missing watch or application as
    // the one reason for silence.
    struct Row {
        const char* what;
        QVariantMap message;
        bool paired = true;
        bool installed = true;
    };
    const Row rows[] = {
        { "no paired watch", request("smi"), false, true },
        { "no watch application", request("smi"), true, false },
        { "empty message", {} },
        { "parameters alone", { { "parameters", QVariantMap { { "id", "501" } } } } },
        { "request as a number", { { "request", 42 } } },
        { "request as data", { { "request", QByteArray("smi") } } },
        { "request as a list", { { "request", QVariantList { "smi" } } } },
        { "upper case", request("SMI") },
        { "capitalised", request("Smi") },
        { "unknown request", request("indices") },
        { "news details without parameters", request("newsDetails") },
        { "news details with a numeric id", newsDetails(QVariantMap { { "id", 42 } }) },
        { "news details with empty parameters", newsDetails(QVariantMap()) },
        { "news details without id", newsDetails(QVariantMap { { "identifier", "501" } }) },
        { "news details with a numeric parameter beside the id",
          newsDetails(QVariantMap { { "id", "501" }, { "page", 1 } }) },
        { "news details with parameters as text", newsDetails(QVariant(QStringLiteral("501"))) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both flags are set for each row, so that the unpaired state of the first row does not
        // carry over to the next ones.
        session.setPaired(row.paired);
        session.setWatchAppInstalled(row.installed);
        const auto delivery = session.send(row.message);
        // There is no reply to wait for, so the return of the delegate marks the point from which
        // its effects can be checked.
        ASSERT_TRUE(spinUntil([&delivery] { return delivery->delegateReturned(); }));
        // A request the handler started would be on its way now, or its error delivered.
        testwait::drainPostedEvents();
        EXPECT_EQ(transport_->requestsInFlight(), 0);
        // The second drain runs whatever the first round posted in turn, for instance an error on
        // its way to the reply, before the count is taken as final.
        testwait::drainPostedEvents();
        EXPECT_EQ(delivery->replyCount(), 0);
        EXPECT_TRUE(requests().isEmpty());
    }
}

// Ties each request name to its route and query, and the reply to the service's own data. The
// expected items are computed from what the service sends, so the test does not depend on the demo
// values.
TEST_F(WatchKitAppHandlerTest, EachListRequestIsAnsweredWithTheItemsOfTheServiceInItsOrder)
{
    // Turns an item builder into a function from the service's array to the expected list. The
    // inner lambda is returned and stored in a row, so it captures the function pointer by value.
    const auto list = [](QVariantMap (*item)(const QJsonObject&)) {
        return [item](const QJsonValue& sent) { return QVariant(items(sent.toArray(), item)); };
    };
    // News is the one row with a query; the other rows leave the optional empty. The same two
    // values appear in the request text expected for that row.
    const QJsonObject firstNewsPage { { "filter.pageNumber", "0" }, { "filter.pageSize", "50" } };
    struct Row {
        const char* name;
        QVariantMap message;
        const char* request;
        QString route;
        std::optional<QJsonObject> query;
        std::function<QVariant(const QJsonValue&)> expected;
    };
    const Row rows[] = {
        { "smi", request("smi"), "GET /api/Underlyings/SMI", "api/Underlyings/SMI", {}, list(shareListItem) },
        { "midcap",
          request("midcap"),
          "GET /api/Underlyings/MidCap",
          "api/Underlyings/MidCap",
          {},
          list(shareListItem) },
        { "markets", request("markets"), "GET /api/Indices/external", "api/Indices/external", {}, list(indexListItem) },
        { "news", request("news"), "GET /api/News filter.pageNumber=0&filter.pageSize=50", "api/News", firstNewsPage,
          list(newsItem) },
        { "newsDetails",
          newsDetails("503"),
          "GET /api/News/503",
          "api/News/503",
          {},
          [](const QJsonValue& sent) { return QVariant(newsItem(sent.toObject())); } },
        { "watchlist",
          request("watchlist"),
          "GET /api/WatchListInfo",
          "api/WatchListInfo",
          {},
          [](const QJsonValue& sent) { return QVariant(watchlistItems(sent.toObject())); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QVariantMap reply = answer(row.message);
        // The handler's request is checked before the log is cleared and before the test fetches
        // the reply for itself; the clearing also keeps this request out of the next row's check.
        EXPECT_EQ(describe(onlyRequest()).toStdString(), row.request);
        clearRequests();
        const QJsonValue sent = currentReply(row.route, row.query);
        EXPECT_EQ(reply, result(row.expected(sent)));
        // News details are a map and not a list, so the check for emptiness passes them over.
        const QVariant value = reply.value("resultReplyKey");
        // Every list of the demo service has records: the comparison is not one of empty lists.
        EXPECT_FALSE(value.typeId() == QMetaType::QVariantList && value.toList().isEmpty());
    }
}

// The 41 items fit into the one page of 50, so the count shows that none is cut off; a page size
// of 40 would give 40 and fail.
TEST_F(WatchKitAppHandlerTest, NewsIsTheFirstPageOfFifty)
{
    const QVariantMap reply = answer(request("news"));
    EXPECT_EQ(reply.value("resultReplyKey").toList().size(), 41) << "the demo service has 41 news items";
}

// Uses hand-made records and literal texts, which also checks the number formatting independently
// of the helpers above.
TEST_F(WatchKitAppHandlerTest, WatchlistSendsSharesWarrantsThenIndicesAndNothingElse)
{
    // Has no LastTraded, so its price is expected as "0.0", while the next share, traded at 1.5,
    // shows "1.5" and its change of -0.0125 becomes "-1.25".
    const QJsonObject share { { "Id", 12 },          { "Title", "Share" },       { "PriceAsk", 10.5 },
                              { "PriceBid", 10.25 }, { "PriceChangePct", 0.07 }, { "Valor", "1" },
                              { "Ticker", "SHR" } };
    const QJsonObject tradedShare { { "Id", 13 },        { "Title", "Traded" },         { "PriceAsk", 2 },
                                    { "PriceBid", 1 },   { "PriceChangePct", -0.0125 }, { "Valor", "2" },
                                    { "Ticker", "TRD" }, { "LastTraded", 1.5 } };
    // The bid of 0.00001 is there for its text: the shortest form is the exponent notation
    // "1e-05".
    const QJsonObject warrant { { "Id", 100001 },     { "Title", "Warrant" },  { "PriceBid", 0.00001 },
                                { "PriceAsk", 0.02 }, { "PriceChangePct", 0 }, { "LastTraded", 0.015 } };
    const QJsonObject index { { "Id", 1003 },
                              { "Valor", "3" },
                              { "Title", "Index" },
                              { "PriceChangePct", 0.003 },
                              { "LastTraded", 11000.5 },
                              { "PriceDateTime", 1700000000 } };
    // A copy that differs by its MarketsTitle alone: the first is expected under "Markets Index",
    // the plain one under its Title "Index".
    QJsonObject marketsIndex = index;
    marketsIndex.insert("MarketsTitle", "Markets Index");
    // The fund and the currency pair are complete records, so their absence from the expected
    // lists is due to their section and not to missing fields.
    const QJsonObject fund { { "Id", 3001 },        { "Title", "Fund" },       { "PriceAsk", 101 },
                             { "PriceBid", 100.5 }, { "PriceChangePct", 0.1 }, { "Valor", "998" },
                             { "Ticker", "FND" } };
    const QJsonObject pair {
        { "Id", 4001 },           { "Title", "EUR/CHF" }, { "PriceDateTime", 1700000000 }, { "PriceChangePct", 0.1 },
        { "LastTraded", 0.9412 }, { "Precision", 4 }
    };

    struct Row {
        const char* what;
        QJsonObject sections;
        QVariantList expected;
    };
    // In the first row the indices are named first yet expected last. The second row has records,
    // but of sections the watch does not get, and so expects a successful reply with an empty
    // list.
    const Row rows[] = {
        { "every kind, sections in the reply's order",
          { { "Indexes", QJsonArray { marketsIndex, index } },
            { "Warrants", QJsonArray { warrant } },
            { "Underlyings", QJsonArray { share, tradedShare } },
            { "Etfs", QJsonArray { fund } },
            { "CurrencyPairs", QJsonArray { pair } } },
          { QVariantMap { { "titleKey", "Share" },
                          { "priceKey", "0.0" },
                          { "priceChangeKey", "7.000000000000001" },
                          { "bidKey", "10.25" },
                          { "askKey", "10.5" },
                          { "productTypeKey", "0" } },
            QVariantMap { { "titleKey", "Traded" },
                          { "priceKey", "1.5" },
                          { "priceChangeKey", "-1.25" },
                          { "bidKey", "1.0" },
                          { "askKey", "2.0" },
                          { "productTypeKey", "0" } },
            QVariantMap { { "titleKey", "Warrant" },
                          { "priceKey", "0.015" },
                          { "priceChangeKey", "0.0" },
                          { "bidKey", "1e-05" },
                          { "askKey", "0.02" },
                          { "productTypeKey", "1" } },
            QVariantMap { { "titleKey", "Markets Index" },
                          { "priceKey", "11000.5" },
                          { "priceChangeKey", "0.3" },
                          { "productTypeKey", "2" } },
            QVariantMap { { "titleKey", "Index" },
                          { "priceKey", "11000.5" },
                          { "priceChangeKey", "0.3" },
                          { "productTypeKey", "2" } } } },
        { "funds and pairs only",
          { { "Etfs", QJsonArray { fund } },
            { "MutualFunds", QJsonArray { fund } },
            { "CurrencyPairs", QJsonArray { pair } } },
          {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The prepared reply has to be in place before the message is sent, as it answers the next
        // GET on this path.
        answerNext("GET", "/api/WatchListInfo", watchlistReply(row.sections));
        EXPECT_EQ(answer(request("watchlist")), result(row.expected));
    }
}

// Pins the exact texts of each list with literals. An empty array from the service is a result
// with an empty list, not an error.
TEST_F(WatchKitAppHandlerTest, ItemTextsOfTheLists)
{
    const QJsonObject share { { "Id", 12 },        { "Title", "Share" },       { "PriceAsk", 10 },
                              { "PriceBid", 9.5 }, { "PriceChangePct", 0.07 }, { "Valor", "1" },
                              { "Ticker", "SHR" } };
    // insert() replaces an existing key, so this copy has a price of 12.5 and a change of 0.0125,
    // expected as "12.5" and "1.25".
    QJsonObject tradedShare = share;
    tradedShare.insert("LastTraded", 12.5);
    tradedShare.insert("PriceChangePct", 0.0125);
    // Small and fractional values: a change of -0.00001 becomes "-0.001", and the quarter second
    // in the date survives as "1700000000.25".
    const QJsonObject index { { "Id", 5 },
                              { "Valor", "998089" },
                              { "Title", "SMI" },
                              { "PriceChangePct", -0.00001 },
                              { "LastTraded", 11000 },
                              { "PriceDateTime", 1700000000.25 } };
    QJsonObject marketsIndex = index;
    marketsIndex.insert("MarketsTitle", "Swiss Market");
    marketsIndex.insert("PriceDateTime", 1700000000);
    // Has no WasRead field at all. With the read and the unread copy, the three news records are
    // expected as "false", "true" and "false".
    const QJsonObject news { { "Id", 42 }, { "Headline", "H" }, { "NewsText", "T" }, { "PublishDate", 1700000000 } };
    QJsonObject readNews = news;
    readNews.insert("WasRead", true);
    QJsonObject unreadNews = news;
    unreadNews.insert("WasRead", false);

    // This local map hides the function newsItem() for the rest of the test, so the expected
    // values below are literals and not computed ones.
    const QVariantMap newsItem { { "idKey", "42" },
                                 { "titleKey", "H" },
                                 { "textKey", "T" },
                                 { "dateKey", "1700000000.0" },
                                 { "wasRead", "false" } };
    QVariantMap readNewsItem = newsItem;
    readNewsItem.insert("wasRead", "true");

    // The body is a QJsonValue because the list routes reply with an array and the details route
    // with a single object.
    struct Row {
        const char* path;
        QJsonValue body;
        QVariantMap message;
        QVariant expected;
    };
    const Row rows[] = {
        { "/api/Underlyings/SMI", QJsonArray { share, tradedShare }, request("smi"),
          QVariantList {
              QVariantMap { { "titleKey", "Share" }, { "priceKey", "0.0" }, { "priceChangeKey", "7.000000000000001" } },
              QVariantMap { { "titleKey", "Share" }, { "priceKey", "12.5" }, { "priceChangeKey", "1.25" } } } },
        { "/api/Underlyings/MidCap", QJsonArray(), request("midcap"), QVariantList() },
        { "/api/Indices/external", QJsonArray { index, marketsIndex }, request("markets"),
          QVariantList { QVariantMap { { "titleKey", "SMI" },
                                       { "priceKey", "11000.0" },
                                       { "priceChangeKey", "-0.001" },
                                       { "dateKey", "1700000000.25" } },
                         QVariantMap { { "titleKey", "Swiss Market" },
                                       { "priceKey", "11000.0" },
                                       { "priceChangeKey", "-0.001" },
                                       { "dateKey", "1700000000.0" } } } },
        { "/api/News", QJsonArray { news, readNews, unreadNews }, request("news"),
          QVariantList { newsItem, readNewsItem, newsItem } },
        { "/api/News/42", news, newsDetails("42"), newsItem },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        answerNext("GET", row.path, row.body);
        EXPECT_EQ(answer(row.message), result(row.expected));
    }
}

TEST_F(WatchKitAppHandlerTest, FailedRequestsAreAnsweredWithTheirError)
{
    // stage prepares the failure and runs just before the message is sent, so the preparations of
    // different rows do not overlap.
    struct Row {
        const char* what;
        QVariantMap message;
        std::function<void()> stage;
        K::ErrorsConstant error;
    };
    const auto offline = [] { NetworkReachability::setForcedConnected(false); };
    // Returns the function that stages the fault for a path. The path is captured by value, since
    // the inner lambda runs after the outer one has returned.
    const auto serverError = [this](const char* path) { return [this, path] { fault("GET", path, 500); }; };
    // The last two rows fail without a staged fault: the service does not know the id 99999, and
    // an object where a list belongs arrives as a successful reply that cannot be mapped.
    const Row rows[] = {
        { "smi offline", request("smi"), offline, K::ErrorsConstant::noInternetConnection },
        { "midcap offline", request("midcap"), offline, K::ErrorsConstant::noInternetConnection },
        { "markets offline", request("markets"), offline, K::ErrorsConstant::noInternetConnection },
        { "watchlist offline", request("watchlist"), offline, K::ErrorsConstant::noInternetConnection },
        { "news offline", request("news"), offline, K::ErrorsConstant::noInternetConnection },
        { "newsDetails offline", newsDetails("501"), offline, K::ErrorsConstant::noInternetConnection },
        { "server error", request("markets"), serverError("/api/Indices/external"), K::ErrorsConstant::serverError },
        { "unknown news", newsDetails("99999"), [] {}, K::ErrorsConstant::notFound },
        { "reply that is no list", request("smi"),
          [this] {
              answerNext("GET", "/api/Underlyings/SMI", QJsonObject { { "Items", QJsonArray() } });
          },
          K::ErrorsConstant::mappingError },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.stage();
        const QVariantMap reply = answer(row.message);
        // Restored after each row, not just the offline ones; otherwise the server error row would
        // fail with noInternetConnection. The checks in answer() do not leave the test early, so
        // this line is reached.
        NetworkReachability::setForcedConnected(true);
        EXPECT_EQ(reply, errorReply(ErrorBuilder(row.error)));
        // The comparison above builds both sides from an ErrorBuilder; these two checks make sure
        // that the code is the number of the constant and that the description is not empty on
        // both sides.
        EXPECT_EQ(reply.value("errorReplyKey").toMap().value("codeKey"), QVariant(static_cast<int>(row.error)));
        EXPECT_FALSE(reply.value("errorReplyKey").toMap().value("descriptionKey").toString().isEmpty());
    }
}

// The id goes on unchanged; one that could change the route is refused before anything is sent.
TEST_F(WatchKitAppHandlerTest, ANewsIdThatIsNoNumberGetsTheErrorReplyAndReachesNoRoute)
{
    // Each id is text, so the message is well formed and gets badRequest instead of silence.
    // "501?x" starts with a valid number, so checking just the leading digits would let it
    // through.
    for (const char* id : { "../WatchListInfo", "501?x", " 501", "" }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(answer(newsDetails(id)), errorReply(ErrorBuilder(K::ErrorsConstant::badRequest)));
        EXPECT_TRUE(requests().isEmpty());
    }
}

// The handler goes while its request is under way: the request was posted to the main thread,
// which runs nothing until the handler is gone.
TEST_F(WatchKitAppHandlerTest, RepliesAfterTheHandlerIsReleasedCarryAnEmptyResult)
{
    // The empty value keeps the type of the request: a list for the list requests, a map for the
    // details of one news item.
    struct Row {
        QVariantMap message;
        QVariant empty;
    };
    const Row rows[] = {
        { request("smi"), QVariantList() },     { request("midcap"), QVariantList() },
        { request("markets"), QVariantList() }, { request("watchlist"), QVariantList() },
        { request("news"), QVariantList() },    { newsDetails("501"), QVariantMap() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.value("request").toString().toStdString());
        const auto delivery = session.send(row.message);
        // Joining blocks the main thread without running its events. Waiting with spinUntil() here
        // would let the posted request run while the handler still exists, and the row would test
        // the ordinary case.
        session.joinDeliveries();
        handler.reset();
        // This runs the main thread's events again; the request goes out now, with the handler
        // already gone, and its sender still gets one reply.
        ASSERT_TRUE(spinUntil([&delivery] { return delivery->replyCount() > 0; }));
        EXPECT_EQ(onlyReply(*delivery), result(row.empty));
        EXPECT_EQ(requests().size(), 1) << "the request still went out";
        clearRequests();
        // The next row needs a delegate again, and the old reply has been fully checked by then.
        makeHandler();
    }
}

TEST_F(WatchKitAppHandlerTest, IdenticalMessagesAtOnceAreAnsweredOnceEach)
{
    // One list and one single item. Both messages are sent before either reply is awaited, so the
    // second one comes while the first is still open.
    for (const QVariantMap& message : { request("smi"), newsDetails("501") }) {
        const auto first = session.send(message);
        const auto second = session.send(message);
        ASSERT_TRUE(spinUntil([&] { return first->replyCount() > 0 && second->replyCount() > 0; }));
        const QVariantMap reply = onlyReply(*first);
        EXPECT_TRUE(reply.contains("resultReplyKey"));
        // Both replies are equal because the same data is fetched twice; the two requests counted
        // next show that neither reply was borrowed from the other.
        EXPECT_EQ(onlyReply(*second), reply);
        EXPECT_EQ(requests().size(), 2) << "every message makes its own request";
        clearRequests();
    }
}

} // namespace

// The watchlist and the product list for searching against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentServiceImpl.h"

namespace {

// The position in this array sets how many items a section gets in the search test. The order
// differs from that of sizes(): MiniFutures is second here and eighth there.
const char* const kSectionKeys[] = { "Warrants", "MiniFutures",   "Underlyings",    "Etfs",   "MutualFunds",
                                     "Indexes",  "CurrencyPairs", "PreciousMetals", "Cryptos" };

// The sizes of the nine lists in the order the service hands them over.
template<typename Sections>
std::vector<size_t> sizes(const Sections& s)
{
    // A template, because the watchlist and the search items are different types with the same
    // nine members. The expected vectors below depend on this order, with ETFs at index 2 and
    // mini-futures at index 7.
    return { s.warrants.size(),      s.underlyings.size(),    s.etf.size(),         s.mf.size(),     s.indices.size(),
             s.currencyPairs.size(), s.preciousMetals.size(), s.miniFutures.size(), s.cryptos.size() };
}

// Many tests start from the service's current reply and change one part of it, so a different
// outcome can be put down to that change.
class WatchlistContentServiceTest : public SubscriberServiceTest
{
protected:
    WatchlistContentServiceImpl service { std::make_shared<WatchlistTransportService>(), mapper() };
};

TEST_F(WatchlistContentServiceTest, LoadsTheNineSectionsOfTheWatchlist)
{
    const StreamEvent<WatchlistItems> watchlist = awaitEvent(service.loadWatchlist());
    ASSERT_TRUE(watchlist.value) << errorCode(watchlist);
    // The demo subscriber starts with one product of every kind.
    EXPECT_EQ(sizes(*watchlist.value), std::vector<size_t>(9, 1));
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/WatchListInfo");
}

TEST_F(WatchlistContentServiceTest, AnEmptySectionIsAnEmptyList)
{
    QJsonObject reply = currentReply("api/WatchListInfo").toObject();
    reply.insert("Etfs", QJsonArray());
    answerNext("GET", "/api/WatchListInfo", reply);
    const StreamEvent<WatchlistItems> watchlist = awaitEvent(service.loadWatchlist());
    ASSERT_TRUE(watchlist.value) << errorCode(watchlist);
    // The single 0 stands at index 2, the ETFs; an empty section neither fails the reply nor
    // shifts its neighbours.
    EXPECT_EQ(sizes(*watchlist.value), (std::vector<size_t> { 1, 1, 0, 1, 1, 1, 1, 1, 1 }));
}

// The first five bodies differ from a good reply in one place, the last two in their overall
// shape. A single bad section or element rejects the whole watchlist with 901 instead of being
// left out.
TEST_F(WatchlistContentServiceTest, AReplyWithoutItsNineSectionsFailsWithTheMappingError)
{
    const QJsonObject good = currentReply("api/WatchListInfo").toObject();
    QJsonObject withoutCryptos = good;
    withoutCryptos.remove("Cryptos");
    QJsonObject nullSection = good;
    nullSection.insert("Indexes", QJsonValue::Null);
    QJsonObject textSection = good;
    textSection.insert("Etfs", QStringLiteral("[]"));
    QJsonObject nonObjectElement = good;
    nonObjectElement.insert("MutualFunds", QJsonArray { 1 });
    QJsonObject incompleteWarrant = good;
    // The JSON types copy by value, so removing the id here does not touch the good reply, and the
    // changed warrant has to be put into a new array.
    QJsonObject warrant = good.value("Warrants").toArray().at(0).toObject();
    warrant.remove("Id");
    incompleteWarrant.insert("Warrants", QJsonArray { warrant });

    const std::pair<const char*, QJsonValue> rows[] = {
        { "no Cryptos", withoutCryptos },
        { "null section", nullSection },
        { "section as text", textSection },
        { "element not an object", nonObjectElement },
        { "warrant without its id", incompleteWarrant },
        { "list instead of object", QJsonArray { good } },
        { "empty object", QJsonObject() },
    };
    for (const auto& [name, body] : rows) {
        SCOPED_TRACE(name);
        answerNext("GET", "/api/WatchListInfo", body);
        EXPECT_EQ(errorCode(awaitEvent(service.loadWatchlist())), 901);
    }
}

TEST_F(WatchlistContentServiceTest, SearchItemsComeInTheWatchlistOrder)
{
    const QJsonObject current = currentReply("api/ProductsList").toObject();
    QJsonValue item;
    // Takes the first item of the first section that has any, then uses it for all nine sections,
    // so they differ in their number of items alone.
    for (const char* key : kSectionKeys) {
        if (!current.value(key).toArray().isEmpty()) {
            item = current.value(key).toArray().at(0);
            break;
        }
    }
    // If every section were empty, item would still be null and the reply built from it would
    // prove nothing.
    ASSERT_TRUE(item.isObject());
    // Section n of the reply (in key order) holds n + 1 items.
    QJsonObject reply;
    // Sizes 1 to 9 are all different, so two swapped lists cannot go unnoticed. MiniFutures has n
    // = 1 and gets 2 items, which turn up as the eighth number of the expected sizes.
    for (int n = 0; n < 9; ++n) {
        QJsonArray section;
        for (int i = 0; i <= n; ++i) {
            section.append(item);
        }
        reply.insert(kSectionKeys[n], section);
    }
    answerNext("GET", "/api/ProductsList", reply);
    const StreamEvent<WatchlistSearchItems> items = awaitEvent(service.loadSearchItems());
    ASSERT_TRUE(items.value) << errorCode(items);
    // warrants, underlyings, ETFs, mutual funds, indexes, pairs, metals, mini-futures, cryptos
    EXPECT_EQ(sizes(*items.value), (std::vector<size_t> { 1, 3, 4, 5, 6, 7, 8, 2, 9 }));
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/ProductsList");

    // Eight of the nine sections are missing, which fails as it does for the watchlist.
    answerNext("GET", "/api/ProductsList", QJsonObject { { "Warrants", QJsonArray() } });
    EXPECT_EQ(errorCode(awaitEvent(service.loadSearchItems())), 901);
}

TEST_F(WatchlistContentServiceTest, AddsAndRemovesOneProductByThePathAlone)
{
    ASSERT_TRUE(awaitEvent(service.addToWatchlist("2005")).value);
    QJsonObject request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "POST /api/WatchListItem id=2005");
    EXPECT_TRUE(request.value("body").toString().isEmpty());
    clearRequests();
    // The subscriber starts with one underlying, so 2 shows that product 2005 was added to that
    // section. This load is recorded as well, hence the clearing after it.
    EXPECT_EQ(awaitEvent(service.loadWatchlist()).value->underlyings.size(), 2u);
    clearRequests();

    ASSERT_TRUE(awaitEvent(service.removeFromWatchlist("2005")).value);
    request = onlyRequest();
    EXPECT_EQ(describe(request).toStdString(), "DELETE /api/WatchListItem id=2005");
    EXPECT_TRUE(request.value("body").toString().isEmpty());
    clearRequests();
    EXPECT_EQ(awaitEvent(service.loadWatchlist()).value->underlyings.size(), 1u);

    // Placed in the query as it is, this text would carry a second id. It ends in 400, as the
    // empty id does.
    EXPECT_EQ(errorCode(awaitEvent(service.addToWatchlist("2005&id=2006"))), 400);
    EXPECT_EQ(errorCode(awaitEvent(service.removeFromWatchlist(""))), 400);
}

// Both calls meet a refused session. One hands the 403 to its caller and leaves the handler alone;
// the other gives it to the handler and tells the caller nothing.
TEST_F(WatchlistContentServiceTest, ARefusedSessionGoesToTheHandlerOnlyWhenAsked)
{
    signIn(QStringLiteral("unregistered@example.com"));
    const StreamEvent<WatchlistItems> refused = awaitEvent(service.loadWatchlistWithoutForbiddenHandling());
    EXPECT_EQ(errorCode(refused), 403);
    EXPECT_EQ(forbiddenHandler_->calls, 0);

    // The handler takes the request over and, without a login, the stream stays silent.
    service.loadWatchlist().subscribe([](WatchlistItems) { ADD_FAILURE() << "value"; },
                                      [](ErrorBuilder) { ADD_FAILURE() << "error"; });
    // The callbacks above report a failure if they run during this wait, so it checks both the
    // single handler call and the silence of the stream up to then.
    EXPECT_TRUE(spinUntil([this] { return forbiddenHandler_->calls == 1; }));
}

} // namespace

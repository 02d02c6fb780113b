// The currency-pair and precious-metal services against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/Pairs/CurrencyPairContentServiceImp.h"
#include "Library/BusinessLogic/Services/Pairs/PreciousMetalContentServiceImp.h"

namespace {

using K::Pairs::Currency;
using K::Pairs::PairType;

class PairContentServiceTest : public SubscriberServiceTest
{
protected:
    // Loads a list of the family and checks the request and that every pair is of the family.
    template<typename Record>
    void expectList(PairContentService& service, Currency currency, const std::string& request)
    {
        const StreamEvent<std::vector<PairType>> pairs = awaitEvent(service.loadPairs(currency));
        ASSERT_TRUE(pairs.value) << errorCode(pairs);
        // Comes before the loop, which would pass without checking a single pair if the list were
        // empty.
        ASSERT_FALSE(pairs.value->empty());
        for (const PairType& pair : *pairs.value) {
            // PairType is a variant covering both families, so this catches a service that decodes
            // its reply into the other family's record.
            EXPECT_TRUE(std::holds_alternative<Record>(pair));
        }
        EXPECT_EQ(describe(onlyRequest()).toStdString(), request);
        // Leaves the log empty for the next expectList() call, whose onlyRequest() must not see
        // this request.
        clearRequests();
    }

    // Both services are handed to expectList() as a PairContentService, so the same checks run on
    // either family. GoogleTest builds a new fixture for each test, so neither service carries
    // state from one test to the next.
    CurrencyPairContentServiceImp currencyPairs { std::make_shared<CurrencyPairTransportService>(), mapper() };
    PreciousMetalContentServiceImp preciousMetals { std::make_shared<PreciousMetalTransportService>(), mapper() };
};

TEST_F(PairContentServiceTest, ListsSendTheSelectionOfTheirCurrency)
{
    struct Row {
        Currency currency;
        const char* selection;
    };
    // All three flags are sent every time, and exactly one of them is true. Both families expect
    // the same selection text and differ only in the path before it.
    const Row rows[] = {
        { Currency::chf, "filter.selectCHF=true&filter.selectEUR=false&filter.selectUSD=false" },
        { Currency::usd, "filter.selectCHF=false&filter.selectEUR=false&filter.selectUSD=true" },
        { Currency::eur, "filter.selectCHF=false&filter.selectEUR=true&filter.selectUSD=false" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selection);
        // A fatal assertion inside expectList() leaves only that helper, so the precious metals
        // are still requested after a failure here.
        expectList<CurrencyPairDomainModel>(currencyPairs, row.currency,
                                            std::string("GET /api/CurrencyPairs ") + row.selection);
        expectList<PreciousMetalDomainModel>(preciousMetals, row.currency,
                                             std::string("GET /api/PreciousMetals ") + row.selection);
    }
}

TEST_F(PairContentServiceTest, ListsKeepTheServiceOrder)
{
    // Takes the service's own reply as raw material, so the reordered entries remain complete,
    // decodable records.
    const QJsonArray current = currentReply("api/CurrencyPairs", K::Pairs::listParameters(Currency::chf)).toArray();
    // With fewer than two entries the reversed list would equal the original and the test would
    // prove nothing about order.
    ASSERT_GE(current.size(), 2);
    QJsonArray reply;
    // Fills the reply backwards: entries 1, 2, 3 become 3, 2, 1. A service that sorted its list
    // would then fail the comparison below. The index must be signed, since the loop ends when it
    // reaches -1.
    for (qsizetype i = current.size() - 1; i >= 0; --i) {
        reply.append(current.at(i));
    }
    answerNext("GET", "/api/CurrencyPairs", reply);
    const StreamEvent<std::vector<PairType>> pairs = awaitEvent(currencyPairs.loadPairs(Currency::chf));
    ASSERT_TRUE(pairs.value);
    // Must be fatal, because the loop below indexes the decoded list by positions of the reply.
    ASSERT_EQ(pairs.value->size(), size_t(reply.size()));
    for (qsizetype i = 0; i < reply.size(); ++i) {
        EXPECT_EQ(std::get<CurrencyPairDomainModel>((*pairs.value)[size_t(i)]).id,
                  reply.at(i).toObject().value("Id").toInteger());
    }

    // An empty array is a valid list: the event must carry a value that is empty, not an error.
    answerNext("GET", "/api/PreciousMetals", QJsonArray());
    const StreamEvent<std::vector<PairType>> none = awaitEvent(preciousMetals.loadPairs(Currency::usd));
    ASSERT_TRUE(none.value);
    EXPECT_TRUE(none.value->empty());
}

TEST_F(PairContentServiceTest, DetailsUseTheSingularRoutes)
{
    // Lists use the plural path and a single record the singular one, here
    // /api/PreciousMetal/5001. The id goes out as text and comes back as a number in the record.
    const StreamEvent<PairType> metal = awaitEvent(preciousMetals.loadPair("5001"));
    ASSERT_TRUE(metal.value) << errorCode(metal);
    EXPECT_EQ(std::get<PreciousMetalDomainModel>(*metal.value).id, 5001);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/PreciousMetal/5001");
    clearRequests();

    const StreamEvent<PairType> pair = awaitEvent(currencyPairs.loadPair("4001"));
    ASSERT_TRUE(pair.value) << errorCode(pair);
    EXPECT_EQ(std::get<CurrencyPairDomainModel>(*pair.value).id, 4001);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/CurrencyPair/4001");
    clearRequests();

    // "%2e%2e" is ".." in percent-encoding. The log was cleared just before, so its being empty
    // afterwards shows that the id is refused before a request goes out.
    EXPECT_EQ(errorCode(awaitEvent(currencyPairs.loadPair("%2e%2e"))), 400);
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(PairContentServiceTest, MalformedRepliesFailWithTheMappingError)
{
    // The shapes are swapped: an object answers the list call and an array answers the call for
    // one record. Both must end in mapping error 901, not in an empty list or a default record.
    answerNext("GET", "/api/CurrencyPairs", QJsonObject { { "Id", 4001 } });
    EXPECT_EQ(errorCode(awaitEvent(currencyPairs.loadPairs(Currency::chf))), 901);
    answerNext("GET", "/api/PreciousMetal/5001", QJsonArray());
    EXPECT_EQ(errorCode(awaitEvent(preciousMetals.loadPair("5001"))), 901);
}

} // namespace

// The cryptocurrency service against the local service and its price feed.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Network/Cryptos/CryptosScreenTransportService.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosScreenContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/Constants/Pairs.h"

#include <set>

namespace {

using Rows = CryptosContentService::Rows;

// Every test gets a fresh content service, wired to a transport service and to a socket facade
// aimed at the local feed. Loads go out as requests and answer through closures while spinUntil
// waits; answerNext puts a prepared reply in place of the service's own. Prices take another path:
// startUpdates names the identifiers to follow, publish asks the control route to send one, and
// batches reach the update closure. The feed needs the server key from the shared keychain, so
// SetUp stores it before building the service and TearDown removes it.
class CryptosScreenContentServiceTest : public SubscriberServiceTest
{
protected:
    void SetUp() override
    {
        SubscriberServiceTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before service_ is used.
        if (HasFatalFailure()) {
            return;
        }
        Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), service_->publicKey());
        service = std::make_unique<CryptosScreenContentService>(
            mapper(), std::make_shared<CryptosScreenTransportService>(),
            SocketsFacadeImpl::make(std::make_unique<SocketsManager>(nullptr, service_->feedEndpoint())));
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the content service goes while the key and the base fixture's
        // parts are still there.
        service.reset();
        Keychain::shared().remove(QString::fromLatin1(SocketsManager::kServerKeyItem));
        SubscriberServiceTest::TearDown();
    }

    // Returns an empty optional when no rows arrive in time, so callers must check it. The wait
    // uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::optional<Rows> loadRows()
    {
        std::optional<Rows> rows;
        service->loadCryptos([&](Rows value) { rows = std::move(value); },
                             [](ErrorBuilder error) { ADD_FAILURE() << "error " << error.code(); });
        EXPECT_TRUE(spinUntil([&] { return rows.has_value(); }));
        return rows;
    }

    void publish(qint64 id)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_EQ(service_->control("POST", "/_control/feed/publish", { { "productId", id } }).status, 200);
    }

    std::unique_ptr<CryptosScreenContentService> service;
};

TEST_F(CryptosScreenContentServiceTest, ListRowsComeSortedByNameAndNeverFromWithinTheCall)
{
    bool returned = false;
    bool calledInside = false;
    std::optional<Rows> rows;
    service->loadCryptos(
        [&](Rows value) {
            // The flag turns true only after loadCryptos has returned, so a closure run from
            // within the call would still find it false.
            calledInside = !returned;
            rows = std::move(value);
        },
        {});
    returned = true;
    ASSERT_TRUE(spinUntil([&] { return rows.has_value(); }));
    EXPECT_FALSE(calledInside);
    EXPECT_EQ(describe(onlyRequest()).toStdString(),
              "GET /api/Cryptos filter.selectCHF=false&filter.selectEUR=false&filter.selectUSD=true");
    ASSERT_EQ(rows->size(), 4u);
    std::set<qint64> ids;
    for (size_t i = 0; i < rows->size(); ++i) {
        const auto& row = (*rows)[i];
        EXPECT_EQ(row->id, row->cryptoDTO.id);
        // A row fresh from the list shows no price movement yet: empty text, no progress and a
        // fully transparent background.
        EXPECT_TRUE(row->priceStringValue().isEmpty());
        EXPECT_EQ(row->positiveProgressValue(), 0);
        EXPECT_EQ(row->priceBackgroundColor().alpha(), 0);
        ids.insert(row->id);
        if (i > 0) {
            // A missing name compares as an empty string, which puts nameless rows first.
            EXPECT_LE((*rows)[i - 1]->cryptoDTO.name.value_or(""), row->cryptoDTO.name.value_or(""));
        }
    }
    // With four rows asserted above, four different identifiers also rule out duplicates.
    EXPECT_EQ(ids, (std::set<qint64> { 6001, 6002, 6003, 6004 }));
}

TEST_F(CryptosScreenContentServiceTest, NamesSortByCodePointsStably)
{
    // A record from the service serves as the template, so the prepared ones differ in nothing but
    // identifier and name.
    const QJsonObject sample
        = currentReply("api/Cryptos", K::Pairs::listParameters(K::Pairs::Currency::usd)).toArray().at(0).toObject();
    ASSERT_FALSE(sample.isEmpty());
    auto record = [&](qint64 id, const QJsonValue& name) {
        QJsonObject crypto = sample;
        crypto.insert("Id", id);
        if (name.isUndefined()) {
            crypto.remove("Name");
        } else {
            crypto.insert("Name", name);
        }
        return crypto;
    };
    // "Ä" composed and decomposed are one name; "Z" (U+005A) sorts before "bitcoin" and "É".
    const QJsonArray reply {
        record(1, "Ether"),
        record(2, "Bitcoin"),
        record(3, QJsonValue()),
        record(4, "bitcoin"),
        record(5, "Stellar"),
        record(6, "Bitcoin"),
        record(7, QString::fromUtf8("A\u0308")),
        record(8, QString::fromUtf8("\u00c4")),
        record(9, "Z"),
        record(10, QJsonValue::Null),
    };
    answerNext("GET", "/api/Cryptos", reply);
    const std::optional<Rows> rows = loadRows();
    ASSERT_TRUE(rows);
    std::vector<qint64> order;
    for (const auto& row : *rows) {
        order.push_back(row->id);
    }
    // Nameless 3 and 10 lead, then both "Bitcoin" rows in reply order, 2 before 6. "Z" (U+005A)
    // precedes "bitcoin" (U+0062), and the two forms of "Ä" end the list as U+00C4, again in reply
    // order. Compared raw, 7 would start with "A" (U+0041) and land before "Bitcoin".
    EXPECT_EQ(order, (std::vector<qint64> { 3, 10, 2, 6, 1, 5, 9, 4, 7, 8 }));
}

TEST_F(CryptosScreenContentServiceTest, DetailsAndFailuresArriveThroughTheClosures)
{
    std::optional<CryptoDetailsDTO> details;
    service->loadCrypto(6002, [&](CryptoDetailsDTO value) { details = std::move(value); }, {});
    ASSERT_TRUE(spinUntil([&] { return details.has_value(); }));
    EXPECT_EQ(details->id, 6002);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/Crypto/6002");

    std::optional<int> listError;
    // An object where a list is expected is valid JSON that cannot be mapped, hence 901 and not a
    // transport code.
    answerNext("GET", "/api/Cryptos", QJsonObject());
    service->loadCryptos([](Rows) { ADD_FAILURE() << "rows"; }, [&](ErrorBuilder error) { listError = error.code(); });
    ASSERT_TRUE(spinUntil([&] { return listError.has_value(); }));
    EXPECT_EQ(*listError, 901);

    std::optional<int> detailsError;
    // The local service has no such identifier, and its 404 must arrive as the error's code.
    service->loadCrypto(
        999999, [](CryptoDetailsDTO) { ADD_FAILURE() << "details"; },
        [&](ErrorBuilder error) { detailsError = error.code(); });
    ASSERT_TRUE(spinUntil([&] { return detailsError.has_value(); }));
    EXPECT_EQ(*detailsError, 404);
}

TEST_F(CryptosScreenContentServiceTest, ANewStartReplacesTheFollowedCryptosAndTheirClosures)
{
    std::vector<qint64> first;
    service->startUpdates({ 6001 },
                          [&](std::vector<ProductUpdateModel> batch) {
                              for (const ProductUpdateModel& update : batch) {
                                  first.push_back(update.id);
                              }
                          },
                          {});
    // The socket connects in the background: publish until an update gets through.
    ASSERT_TRUE(spinUntil([&] {
        publish(6001);
        return !first.empty();
    }));
    // Publishing repeats until something arrives, so the same identifier may come several times;
    // the set folds the repeats.
    EXPECT_EQ(std::set<qint64>(first.begin(), first.end()), std::set<qint64> { 6001 });

    std::vector<qint64> second;
    // There is no stop in between: the second start alone has to end the first subscription.
    service->startUpdates({ 6002, 6003 },
                          [&](std::vector<ProductUpdateModel> batch) {
                              for (const ProductUpdateModel& update : batch) {
                                  second.push_back(update.id);
                              }
                          },
                          {});
    ASSERT_TRUE(spinUntil([&] {
        publish(6001);
        publish(6003);
        return !second.empty();
    }));
    // Updates that were waiting for their batch when the subscription changed may come in that
    // first batch; from then on only the new identifiers arrive.
    second.clear();
    // 6001 is published ahead of 6003 in each round, so a subscription left over from the first
    // start would have the chance to show itself.
    ASSERT_TRUE(spinUntil([&] {
        publish(6001);
        publish(6003);
        return !second.empty();
    }));
    EXPECT_EQ(std::set<qint64>(second.begin(), second.end()), std::set<qint64> { 6003 });
    // Had the old closures stayed attached, 6003 would have turned up here as well.
    EXPECT_EQ(std::set<qint64>(first.begin(), first.end()), std::set<qint64> { 6001 });
}

TEST_F(CryptosScreenContentServiceTest, FeedErrorsReachTheErrorClosure)
{
    // The service is already built at this point, so the missing key has to be noticed when
    // updates start, not at construction.
    Keychain::shared().remove(QString::fromLatin1(SocketsManager::kServerKeyItem));
    std::optional<int> error;
    service->startUpdates({ 6001 }, {}, [&](ErrorBuilder value) { error = value.code(); });
    ASSERT_TRUE(spinUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, 902);
}

} // namespace

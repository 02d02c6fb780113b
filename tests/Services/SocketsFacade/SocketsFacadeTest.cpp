#include "CurvePublisher.h"
#include "LogCapture.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Platform/Core/Keychain.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

using K::Socket::SubscriptionType;
using K::Socket::UpdateModeType;

namespace {

std::string priceJson(int id)
{
    return R"({"Id":)" + std::to_string(id)
        + R"(,"Valor":"1","PriceAsk":1,"PriceBid":2,"PriceAskVolume":3,"PriceBidVolume":4,"PriceSettled":5,)"
          R"("PriceChangePct":6,"PriceChangeAbs":7,"DistanceToStrikePct":8,"ImpliedVolatility":9,"LastTraded":10,)"
          R"("Gearing":11,"Leverage":12,"Open":13})";
}

std::string candleJson(int id)
{
    return R"({"ProductId":)" + std::to_string(id)
        + R"(,"Title":"T","LastTraded":1,"Low":1,"High":2,"Open":1,"Last":2,"Increasing":true,"PriceChangePct":1})";
}

class SocketsFacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), publisher.publicKey());
    }

    std::unique_ptr<SocketsFacade> makeFacade()
    {
        auto facade = SocketsFacadeImpl::make(std::make_unique<SocketsManager>(nullptr, publisher.endpoint()));
        facade->onProductUpdates([this](const std::vector<ProductUpdateModel>& batch) {
            std::vector<qint64> ids;
            for (const auto& update : batch) {
                ids.push_back(update.id);
            }
            productBatches.push_back(ids);
        });
        facade->onCandlestickUpdates(
            [this](const std::vector<CandlestickUpdateModel>& batch) { candleBatchSizes.push_back(batch.size()); });
        return facade;
    }

    // Waits until the socket has taken in this many frames (each is logged as it arrives) and
    // has handed them on.
    static void awaitFrames(SocketsFacade& facade, const LogCapture& log, qsizetype frames)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return log.fileLinesContaining(QStringLiteral("Socket string received: ")).size() >= frames; },
            10000));
        facade.subscriber().socketManager().drainQueue();
    }

    CurvePublisher publisher;
    std::vector<std::vector<qint64>> productBatches;
    std::vector<std::size_t> candleBatchSizes;
};

TEST_F(SocketsFacadeTest, OneBatchPerIntervalInArrivalOrder)
{
    LogCapture log;
    auto facade = makeFacade();
    auto& impl = static_cast<SocketsFacadeImpl&>(*facade);
    facade->setInterval(3600.0); // the test flushes by hand
    facade->subscribe(SubscriptionType::products({ "1", "2", "3" }), UpdateModeType::hell);
    ASSERT_TRUE(publisher.waitForSubscription("p000003"));
    facade->subscriber().subscribe(SubscriptionType::candlesticks({ "1" }));
    ASSERT_TRUE(publisher.waitForSubscription("kwt000001"));

    impl.productTimeoutCombiner().flush();
    EXPECT_TRUE(productBatches.empty()) << "no update, no delivery";

    // Several updates of the same product stay separate and keep their order.
    for (int id : { 3, 1, 2, 1, 3 }) {
        publisher.publish({ "p00000" + std::to_string(id), priceJson(id) });
    }
    publisher.publish({ "kwt000001", candleJson(1) });
    publisher.publish({ "kwt000001", candleJson(1) });
    awaitFrames(*facade, log, 2 * 7); // a topic and an update each
    if (HasFatalFailure()) {
        return;
    }
    impl.productTimeoutCombiner().flush();
    impl.candlestickTimeoutCombiner().flush();
    EXPECT_EQ(productBatches, (std::vector<std::vector<qint64>> { { 3, 1, 2, 1, 3 } }));
    EXPECT_EQ(candleBatchSizes, std::vector<std::size_t> { 2 });
}

TEST_F(SocketsFacadeTest, FirstBatchReachesTheHandlerFromTheTimer)
{
    auto facade = makeFacade();
    facade->setInterval(0.1);
    facade->subscribe(SubscriptionType::products({ "7" }), UpdateModeType::hell);
    ASSERT_TRUE(publisher.waitForSubscription("p000007"));
    publisher.publish({ "p000007", priceJson(7) });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !productBatches.empty(); }, 5000));
    EXPECT_EQ(productBatches.front(), std::vector<qint64> { 7 });
}

TEST_F(SocketsFacadeTest, ReleasedFacadeDeliversNothingMore)
{
    LogCapture log;
    auto facade = makeFacade();
    facade->setInterval(3600.0);
    facade->subscribe(SubscriptionType::all(), UpdateModeType::hell);
    ASSERT_TRUE(publisher.waitForSubscription(""));
    publisher.publish({ "p000001", priceJson(1) });
    publisher.publish({ "p000002", priceJson(2) });
    awaitFrames(*facade, log, 2 * 2); // both updates wait in the batcher
    if (HasFatalFailure()) {
        return;
    }
    facade.reset(); // pending and late updates go with it; its timers stop
    // A delivery could only come from the main thread's event loop now: let it run dry.
    testwait::drainPostedEvents();
    EXPECT_TRUE(productBatches.empty());
}

TEST_F(SocketsFacadeTest, ErrorsPassStraightThrough)
{
    Keychain::shared().remove(QString::fromLatin1(SocketsManager::kServerKeyItem));
    auto facade = makeFacade();
    std::atomic<int> code { 0 };
    facade->onError([&](const ErrorBuilder& error) { code = error.code(); });
    facade->subscribe(SubscriptionType::products({ "1" }), UpdateModeType::normal);
    facade->subscriber().socketManager().drainQueue();
    EXPECT_EQ(code, 902);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !facade->subscriber().socketManager().isRunning(); }, 5000));
}

} // namespace

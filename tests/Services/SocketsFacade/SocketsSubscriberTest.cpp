#include "CurvePublisher.h"
#include "LogCapture.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Platform/Core/Keychain.h"

#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

using K::Socket::SubscriptionType;
using K::Socket::UpdateModeType;

namespace {

const QByteArray kPrice = R"({"Id":1234,"Valor":"1","PriceAsk":1,"PriceBid":2,"PriceAskVolume":3,)"
                          R"("PriceBidVolume":4,"PriceSettled":5,"PriceChangePct":6,"PriceChangeAbs":7,)"
                          R"("DistanceToStrikePct":8,"ImpliedVolatility":9,"LastTraded":10,"Gearing":11,)"
                          R"("Leverage":12,"Open":13})";
const QByteArray kCandle = R"({"ProductId":1234,"Title":"T","LastTraded":1,"Low":1,"High":2,"Open":1,)"
                           R"("Last":2,"Increasing":false,"PriceChangePct":0.5})";

// What a subscriber hands over, and the mapping errors it logs.
struct Received {
    std::mutex mutex;
    QList<qint64> products;
    QList<qint64> candles;

    void connect(SocketsSubscriber& subscriber)
    {
        subscriber.setProductsBlock([this](const ProductUpdateModel& u) {
            std::lock_guard lock(mutex);
            products.append(u.id);
        });
        subscriber.setCandlesticksBlock([this](const CandlestickUpdateModel& c) {
            std::lock_guard lock(mutex);
            candles.append(c.id);
        });
    }
    qsizetype count()
    {
        std::lock_guard lock(mutex);
        return products.size() + candles.size();
    }
};

TEST(SocketsSubscriber, TopicFrameChoosesTheDecoder)
{
    struct Case {
        const char* name;
        QList<QByteArray> frames;
        QList<qint64> products;
        QList<qint64> candles;
        int mappingErrors;
    };
    const QList<Case> cases = {
        { "price after its topic", { "p001234", kPrice }, { 1234 }, {}, 0 },
        { "candle after its topic", { "kwt001234", kCandle }, {}, { 1234 }, 0 },
        { "candle under a price topic is dropped", { "p001234", kCandle }, {}, {}, 1 },
        { "price under a candle topic is dropped", { "kwt001234", kPrice }, {}, {}, 1 },
        { "malformed JSON is dropped, the stream goes on",
          { "p001234", "{\"Id\":", "p001234", kPrice },
          { 1234 },
          {},
          1 },
        { "without a topic frame, price first", { kPrice, kCandle }, { 1234 }, { 1234 }, 0 },
        { "neither, without a topic frame", { "[]" }, {}, {}, 1 },
        { "topic frames alone", { "p001234", "kwt001234" }, {}, {}, 0 },
    };
    for (const Case& c : cases) {
        LogCapture log;
        SocketsSubscriber subscriber;
        Received received;
        received.connect(subscriber);
        for (const QByteArray& frame : c.frames) {
            subscriber.handleMessage(frame);
        }
        EXPECT_EQ(received.products, c.products) << c.name;
        EXPECT_EQ(received.candles, c.candles) << c.name;
        EXPECT_EQ(log.errorsContaining("Sockets mapping error: ").size(), c.mappingErrors) << c.name;
    }
}

TEST(SocketsSubscriber, MappingErrorLine)
{
    LogCapture log;
    SocketsSubscriber subscriber;
    subscriber.logMappingError("p001234", ErrorBuilder(K::ErrorsConstant::mappingError));
    subscriber.logMappingError("kwt001234", ErrorBuilder(K::ErrorsConstant::mappingError));
    EXPECT_TRUE(log.errorsContaining("Sockets mapping error").isEmpty()) << "topic frames are not logged";
    subscriber.logMappingError("{\"Id\":", ErrorBuilder::otherError("JSONParseError", 1, "unterminated object"));
    const QStringList lines = log.errorsContaining("Sockets mapping error: unterminated object, for result: {\"Id\":");
    EXPECT_EQ(lines.size(), 1) << log.errorsContaining("").join('\n').toStdString();
}

class SubscriberOnFeed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), publisher.publicKey());
        received.connect(subscriber);
    }

    CurvePublisher publisher;
    // Declared before the subscriber, so that it outlives the subscriber's socket thread, which
    // may still be handing over updates while the fixture is taken down.
    Received received;
    SocketsSubscriber subscriber { std::make_unique<SocketsManager>(nullptr, publisher.endpoint()) };
};

TEST_F(SubscriberOnFeed, SubscriptionsBeforeConnectWaitForIt)
{
    subscriber.subscribe(SubscriptionType::candlesticks({ "1234" }));
    subscriber.subscribe(SubscriptionType::none());
    EXPECT_EQ(subscriber.subscriptionsToConnect().size(), 2);

    subscriber.connect(SubscriptionType::products({ "1234" }), UpdateModeType::hell);
    EXPECT_TRUE(subscriber.subscriptionsToConnect().isEmpty());
    ASSERT_TRUE(publisher.waitForSubscription("p001234"));
    ASSERT_TRUE(publisher.waitForSubscription("kwt001234"));

    // While starting or running a subscription goes to the socket at once.
    subscriber.subscribe(SubscriptionType::products({ "55" }));
    EXPECT_TRUE(subscriber.subscriptionsToConnect().isEmpty());
    ASSERT_TRUE(publisher.waitForSubscription("p000055"));

    publisher.publish({ "p001234", kPrice.toStdString() });
    publisher.publish({ "kwt001234", kCandle.toStdString() });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    EXPECT_EQ(received.products, QList<qint64> { 1234 });
    EXPECT_EQ(received.candles, QList<qint64> { 1234 });
}

TEST_F(SubscriberOnFeed, AllReceivesEverythingAndNoneNothing)
{
    subscriber.connect(SubscriptionType::all(), UpdateModeType::hell);
    ASSERT_TRUE(publisher.waitForSubscription(""));
    publisher.publish({ "p000001", kPrice.toStdString() });
    publisher.publish({ "kwt000002", kCandle.toStdString() });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));

    Received quietReceived; // outlives the subscriber below, as the fixture's does
    SocketsSubscriber quiet { std::make_unique<SocketsManager>(nullptr, publisher.endpoint()) };
    quietReceived.connect(quiet);
    const int peers = publisher.succeededHandshakes();
    quiet.connect(SubscriptionType::none(), UpdateModeType::hell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.socketManager().state() == SocketsManager::State::running; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return publisher.succeededHandshakes() > peers; }, 10000)) << "connected";
    publisher.publish({ "p000001", kPrice.toStdString() });
    // A later subscription and update on the same connection: the first update, had it been
    // sent, would have arrived before them.
    quiet.subscribe(SubscriptionType::products({ "2" }));
    ASSERT_TRUE(publisher.waitForSubscription("p000002"));
    publisher.publish({ "p000002", QByteArray(kPrice).replace(R"("Id":1234)", R"("Id":2)").toStdString() });
    ASSERT_TRUE(QTest::qWaitFor([&] { return quietReceived.count() > 0; }, 10000));
    quiet.socketManager().drainQueue();
    EXPECT_EQ(quietReceived.products, QList<qint64> { 2 }) << "nothing before the later update";
    EXPECT_TRUE(quietReceived.candles.isEmpty());
}

} // namespace

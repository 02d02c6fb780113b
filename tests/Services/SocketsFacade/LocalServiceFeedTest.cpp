#include "LogCapture.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketError.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoaderImpl.h"
#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Window.h"
#include "support/LocalServiceProcess.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>

using K::Socket::SubscriptionType;
using K::Socket::UpdateModeType;

namespace {

// Demo products of the local service: a share (prices and candles) and an index (prices only).
constexpr int kShare = 2001;
constexpr int kOtherShare = 2002;

const QString kKeyItem = QString::fromLatin1(SocketsManager::kServerKeyItem);

// A product id no demo product has, for messages that mark a point in the stream: once one is
// handed over, so is everything the feed published before it (the feed keeps the order).
constexpr int kMarkerId = 999999;

QString markerPriceMessage()
{
    return QStringLiteral(
               R"({"Id":%1,"Valor":"1","PriceAsk":1,"PriceBid":2,"PriceAskVolume":3,"PriceBidVolume":4,"PriceSettled":5,)"
               R"("PriceChangePct":6,"PriceChangeAbs":7,"DistanceToStrikePct":8,"ImpliedVolatility":9,"LastTraded":10,)"
               R"("Gearing":11,"Leverage":12,"Open":13})")
        .arg(kMarkerId);
}

QString markerCandleMessage()
{
    return QStringLiteral(
               R"({"ProductId":%1,"Title":"T","LastTraded":1,"Low":1,"High":2,"Open":1,"Last":2,"Increasing":true,)"
               R"("PriceChangePct":1})")
        .arg(kMarkerId);
}

// What reaches a subscriber's handlers: "p<id>" for a price update, "kwt<id>" for a candle.
class Deliveries
{
public:
    void attach(SocketsSubscriber& subscriber)
    {
        subscriber.setProductsBlock([this](const ProductUpdateModel& u) { add("p" + QString::number(u.id)); });
        subscriber.setCandlesticksBlock(
            [this](const CandlestickUpdateModel& c) { add("kwt" + QString::number(c.id)); });
    }
    void add(const QString& item)
    {
        std::lock_guard lock(mutex_);
        items_.append(item);
    }
    QStringList items() const
    {
        std::lock_guard lock(mutex_);
        return items_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    QStringList items_;
};

class LocalServiceFeedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start()) << service.errorString().toStdString();
        Keychain::shared().set(kKeyItem, service.publicKey());
    }
    void TearDown() override { Keychain::shared().remove(kKeyItem); }

    std::unique_ptr<SocketsManager> makeManager()
    {
        return std::make_unique<SocketsManager>(nullptr, service.feedEndpoint());
    }

    void publishProduct(int id)
    {
        ASSERT_EQ(service.control("POST", "/_control/feed/publish", { { "productId", id } }).status, 200);
    }
    void publishFrames(const QStringList& frames)
    {
        ASSERT_EQ(
            service.control("POST", "/_control/feed/publish", { { "frames", QJsonArray::fromStringList(frames) } })
                .status,
            200);
    }
    void publishBytes(const QList<QByteArray>& frames)
    {
        QJsonArray encoded;
        for (const QByteArray& frame : frames) {
            encoded.append(QString::fromLatin1(frame.toBase64()));
        }
        ASSERT_EQ(service.control("POST", "/_control/feed/publish", { { "base64Frames", encoded } }).status, 200);
    }

    // A subscription takes a moment to reach the publisher: publishes the product until the
    // condition holds (false after the timeout).
    bool publishUntil(int id, const std::function<bool()>& condition, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                if (condition()) {
                    return true;
                }
                publishProduct(id);
                return QTest::qWaitFor(condition, 50); // then publishes again
            },
            timeoutMs);
    }

    LocalServiceProcess service { LocalServiceProcess::Options { .seed = 1, .feedRate = 0, .extraArguments = {} } };
};

TEST_F(LocalServiceFeedTest, TopicsOfProductsCandlesAndAll)
{
    const QString markerPrice = markerPriceMessage();
    const QString markerCandle = markerCandleMessage();
    struct Case {
        const char* name;
        SubscriptionType subscription;
        QString expected;    // what must arrive
        QStringList never;   // what must not
        QString markerTopic; // a topic of the subscription, for the message that ends the case
    };
    const QList<Case> cases = {
        { "products",
          SubscriptionType::products({ QString::number(kShare) }),
          "p2001",
          { "kwt2001", "p2002", "kwt2002" },
          "p002001" },
        { "candlesticks",
          SubscriptionType::candlesticks({ QString::number(kShare) }),
          "kwt2001",
          { "p2001", "p2002", "kwt2002" },
          "kwt002001" },
        { "all", SubscriptionType::all(), "kwt2002", {}, "kwt002002" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocketsSubscriber subscriber(makeManager());
        Deliveries deliveries;
        deliveries.attach(subscriber);
        subscriber.connect(c.subscription, UpdateModeType::hell);
        ASSERT_TRUE(publishUntil(kShare, [&] { return !deliveries.items().isEmpty(); }));
        ASSERT_TRUE(publishUntil(kOtherShare, [&] { return deliveries.items().contains(c.expected); }));
        for (int i = 0; i < 3; ++i) {
            publishProduct(kShare);
            publishProduct(kOtherShare);
        }
        // A last message on the case's own topic: the marker.
        const bool candleTopic = c.markerTopic.startsWith(QLatin1String("kwt"));
        publishFrames({ c.markerTopic, candleTopic ? markerCandle : markerPrice });
        const QString marker = (candleTopic ? QStringLiteral("kwt") : QStringLiteral("p")) + QString::number(kMarkerId);
        ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries.items().contains(marker); }, 10000));
        for (const QString& item : c.never) {
            EXPECT_FALSE(deliveries.items().contains(item)) << item.toStdString();
        }
    }
}

TEST_F(LocalServiceFeedTest, BatchKeepsEveryUpdateInArrivalOrder)
{
    auto facade = SocketsFacadeImpl::make(makeManager());
    auto& impl = static_cast<SocketsFacadeImpl&>(*facade);
    std::vector<std::vector<qint64>> batches;
    facade
        ->setInterval(3600.0) // the test flushes by hand, so the batch edges are its own
        .subscribe(SubscriptionType::all(), UpdateModeType::hell)
        .onProductUpdates([&](const std::vector<ProductUpdateModel>& batch) {
            std::vector<qint64> ids;
            for (const auto& update : batch) {
                ids.push_back(update.id);
            }
            batches.push_back(ids);
        });
    std::atomic<int> seen { 0 };
    std::atomic<bool> markerSeen { false };
    facade->subscriber().setCandlesticksBlock([&](const CandlestickUpdateModel& candle) {
        if (candle.id == kMarkerId) {
            markerSeen = true;
        } else {
            ++seen;
        }
    });
    ASSERT_TRUE(publishUntil(kShare, [&] { return seen > 0; }));
    // Publications of the warm-up can still be on their way once its first candle is seen: a
    // marker sent after them arrives after the last of them, which the flush below then sets aside.
    publishFrames({ QStringLiteral("kwt002002"), markerCandleMessage() });
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerSeen.load(); }, 10000));
    facade->subscriber().socketManager().drainQueue();
    impl.productTimeoutCombiner().flush();
    batches.clear();

    // An index, shares, a pair and a fund; the share list's index, the shares and the fund also
    // send a candle after their price, so the last candle marks the end of the sequence on the
    // socket queue.
    const QList<int> order = { 1001, 2003, 4001, 3001, 2001, 2001, 2002 };
    const int candlesBefore = seen;
    for (int id : order) {
        publishProduct(id);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen == candlesBefore + 6; }, 5000));
    impl.productTimeoutCombiner().flush();
    ASSERT_EQ(batches.size(), 1u) << "every update of the interval in one batch";
    EXPECT_EQ(batches.front(), (std::vector<qint64> { 1001, 2003, 4001, 3001, 2001, 2001, 2002 }));
}

TEST_F(LocalServiceFeedTest, LongAndMalformedMessagesAndTheStreamGoesOn)
{
    LogCapture log;
    SocketsSubscriber subscriber(makeManager());
    Deliveries deliveries;
    deliveries.attach(subscriber);
    subscriber.connect(SubscriptionType::all(), UpdateModeType::hell);
    ASSERT_TRUE(publishUntil(kShare, [&] { return !deliveries.items().isEmpty(); }));
    subscriber.socketManager().drainQueue();
    deliveries.clear();

    const QString candle = R"({"ProductId":%1,"Title":"%2","LastTraded":1,"Low":1,"High":2,"Open":1,)"
                           R"("Last":2,"Increasing":true,"PriceChangePct":1})";
    // 1500 bytes whose first 1000 are not a whole object: cut, logged, skipped.
    const QString longTitle = candle.arg(11).arg(QString(1400, QLatin1Char('x')));
    // A whole object followed by blanks: the first 1000 bytes are still that object.
    const QString padded = candle.arg(12).arg("padded") + QString(1000, QLatin1Char(' '));
    // The cut falls inside a two-byte character: dropped without a report.
    QByteArray cutCharacter = candle.arg(13).arg(QString(2000, QLatin1Char('y'))).toUtf8();
    cutCharacter.replace(999, 2, "\xC3\xA9");

    publishFrames({ "kwt000011", longTitle });
    publishFrames({ "kwt000012", padded });
    publishBytes({ "kwt000013", cutCharacter });
    publishFrames({ "kwt000014", "{\"ProductId\": 14,,}" });
    publishFrames({ "kwt000015", candle.arg(15).arg("last") });

    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries.items().contains("kwt15"); }, 5000));
    // Copies of the share that publishUntil sent before its first delivery can still arrive after
    // the clear: the check is about this test's own products.
    const QStringList ownProducts = deliveries.items().filter(QRegularExpression(QStringLiteral("^kwt1[1-5]$")));
    EXPECT_EQ(ownProducts, (QStringList { "kwt12", "kwt15" }));
    EXPECT_EQ(log.errorsContaining("Sockets mapping error: ").size(), 2) << "the cut message and the malformed one";
    EXPECT_EQ(log.errorsContaining("Sockets mapping error: ").filter("yyyy").size(), 0);
}

TEST_F(LocalServiceFeedTest, ServerKeyMissingMalformedOrWrong)
{
    char otherPublic[41] = {};
    char otherSecret[41] = {};
    ASSERT_EQ(zmq_curve_keypair(otherPublic, otherSecret), 0);
    struct Case {
        const char* name;
        std::optional<QString> key;
        QList<int> errors;
    };
    const QList<Case> cases = {
        { "missing", std::nullopt, { 902 } },
        { "malformed", service.publicKey().left(39) + QLatin1Char('~'), { EINVAL } },
        { "wrong", QString::fromLatin1(otherPublic), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.key) {
            Keychain::shared().set(kKeyItem, *c.key);
        } else {
            Keychain::shared().remove(kKeyItem);
        }
        auto facade = SocketsFacadeImpl::make(makeManager());
        std::mutex mutex;
        QList<int> errors;
        std::atomic<int> updates { 0 };
        facade
            ->onError([&](const ErrorBuilder& e) {
                std::lock_guard lock(mutex);
                errors.append(e.code());
            })
            .onProductUpdates([&](const std::vector<ProductUpdateModel>& batch) { updates += int(batch.size()); })
            .setInterval(0.05)
            .subscribe(SubscriptionType::all(), UpdateModeType::hell);
        // A second facade with the right key, started alongside, shows that the feed delivers.
        auto rightKey = std::make_shared<InMemoryKeychain>();
        rightKey->set(kKeyItem, service.publicKey());
        auto witness = SocketsFacadeImpl::make(std::make_unique<SocketsManager>(rightKey, service.feedEndpoint()));
        std::atomic<int> witnessed { 0 };
        witness->onProductUpdates([&](const std::vector<ProductUpdateModel>& batch) { witnessed += int(batch.size()); })
            .setInterval(0.05)
            .subscribe(SubscriptionType::all(), UpdateModeType::hell);
        ASSERT_TRUE(publishUntil(kShare, [&] { return witnessed > 0; }));
        // Whatever has reached the first socket by now is handed over and delivered.
        auto& impl = static_cast<SocketsFacadeImpl&>(*facade);
        impl.subscriber().socketManager().getData();
        impl.subscriber().socketManager().drainQueue();
        impl.productTimeoutCombiner().flush();
        EXPECT_EQ(updates, 0) << "no data";
        std::lock_guard lock(mutex);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(LocalServiceFeedTest, StartStopAndTheApplicationLifeCycle)
{
    LogCapture log;
    std::atomic<int> updates { 0 };
    bool onTop = true;
    int facadesBuilt = 0;
    SocketsUpdatesLoaderImpl loader(
        [&] {
            ++facadesBuilt;
            return SocketsFacadeImpl::make(makeManager());
        },
        { .interval = 0.05, .updateMode = UpdateModeType::hell, .restartsRunningSocket = false, .ownerName = {} },
        { .identifiers = [] { return QStringList { QString::number(kShare) }; },
          .products = [&](const std::vector<ProductUpdateModel>& batch) { updates += int(batch.size()); },
          .candlesticks = {},
          .isOnTop = [&] { return onTop; } });
    ASSERT_EQ(facadesBuilt, 1);
    const auto socketRunning = [&] {
        return loader.socketsFacade() && loader.socketsFacade()->subscriber().socketManager().isRunning();
    };

    loader.startUpdates();
    loader.startUpdates(); // running: nothing happens
    ASSERT_TRUE(publishUntil(kShare, [&] { return updates > 0; }));
    EXPECT_EQ(log.fileLinesContaining("SOCKET IS RUNNING").size(), 1);

    loader.stopUpdates();
    EXPECT_FALSE(socketRunning());
    loader.stopUpdates();  // stopped: nothing happens
    loader.startUpdates(); // restarts at once on the same facade
    EXPECT_TRUE(socketRunning());
    updates = 0;
    ASSERT_TRUE(publishUntil(kShare, [&] { return updates > 0; }));
    EXPECT_EQ(log.fileLinesContaining("SOCKET CLOSED").size(), 1);
    EXPECT_EQ(facadesBuilt, 1);

    // The application's life cycle, driven by its one window.
    ui::Application* app = ui::Application::shared();
    QObject connections; // ends the connections with the test
    QObject::connect(app, &ui::Application::didEnterBackground, &connections, [&] { loader.didEnterBackground(); });
    QObject::connect(app, &ui::Application::willEnterForeground, &connections, [&] { loader.willEnterForeground(); });
    ui::Window window;
    window.makeKeyAndVisible();
    app->finishLaunching();

    window.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.socketsFacade() == nullptr; }, 5000))
        << "background stops the feed and drops the facade";
    loader.startUpdates(); // no facade: nothing to start

    onTop = false;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.socketsFacade() != nullptr; }, 5000));
    EXPECT_EQ(facadesBuilt, 2);
    EXPECT_FALSE(socketRunning()) << "not on top: built, not started";

    window.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.socketsFacade() == nullptr; }, 5000));
    onTop = true;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.socketsFacade() != nullptr; }, 5000));
    EXPECT_EQ(facadesBuilt, 3);
    EXPECT_TRUE(socketRunning());
    updates = 0;
    EXPECT_TRUE(publishUntil(kShare, [&] { return updates > 0; })) << "live again after the foreground";
}

TEST_F(LocalServiceFeedTest, AFeedErrorIsLoggedUnderItsOwnersName)
{
    LogCapture log;
    Keychain::shared().remove(kKeyItem); // the start fails: no server key
    SocketsUpdatesLoaderImpl loader([&] { return SocketsFacadeImpl::make(makeManager()); },
                                    { .interval = 0.05,
                                      .updateMode = UpdateModeType::normal,
                                      .restartsRunningSocket = false,
                                      .ownerName = QStringLiteral("ShareListOwner") },
                                    { .identifiers = [] { return QStringList { QString::number(kShare) }; },
                                      .products = [](const std::vector<ProductUpdateModel>&) {},
                                      .candlesticks = {},
                                      .isOnTop = {} });
    loader.startUpdates();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !log.fileLinesContaining(QStringLiteral("ShareListOwner SOCKETS ERROR: ")).isEmpty(); }, 5000));
}

} // namespace

/*
 * Checks the encrypted price feed from outside, as a ZeroMQ subscriber that receives two-frame
 * messages of topic and JSON text. Each test opens subscribers, reads until enough has arrived or
 * a deadline passes, and only then judges the result. A subscription takes effect some time after
 * connecting, so tests publish repeatedly or wait for the first message before they draw
 * conclusions. The first fixture uses the service of its base class; the second starts its own
 * process so that a test can choose the feed rate.
 */
#include "LocalServiceTest.h"

#include "RecordShape.h"

#include <zmq.hpp>

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using Message = std::vector<std::string>;

// A CURVE subscriber as the application connects one: a fresh client key pair and the given
// server key.
class FeedSubscriber
{
public:
    FeedSubscriber(zmq::context_t& context, const std::string& endpoint, const std::string& serverKey,
                   std::initializer_list<const char*> topics)
        : socket_(context, zmq::socket_type::sub)
    {
        // A CURVE key is 40 characters of Z85 text, and zmq_curve_keypair also writes the
        // terminating null, hence 41.
        char publicKey[41] = {};
        char secretKey[41] = {};
        zmq_curve_keypair(publicKey, secretKey);
        // Without this, destroying the context could wait for messages that were still unsent when
        // the socket closed.
        socket_.set(zmq::sockopt::linger, 0);
        // The keys must be set before connect, because ZeroMQ applies CURVE options only to
        // connections made afterwards.
        socket_.set(zmq::sockopt::curve_publickey, std::string(publicKey));
        socket_.set(zmq::sockopt::curve_secretkey, std::string(secretKey));
        socket_.set(zmq::sockopt::curve_serverkey, serverKey);
        // This returns before the handshake is done. A wrong server key therefore raises no error
        // here; the subscriber just hears nothing.
        socket_.connect(endpoint);
        for (const char* topic : topics) {
            // Subscriptions match by prefix: "p" takes "p002001" and everything else starting with
            // p, and an empty topic takes every message.
            socket_.set(zmq::sockopt::subscribe, topic);
        }
    }

    // The next whole message, or nothing within the wait.
    std::optional<Message> receive(int milliseconds)
    {
        zmq::pollitem_t item { socket_.handle(), 0, ZMQ_POLLIN, 0 };
        // A wait of 0 returns at once and reports only what is already queued.
        if (zmq::poll(&item, 1, std::chrono::milliseconds(milliseconds)) == 0) {
            return std::nullopt;
        }
        Message message;
        zmq::message_t frame;
        // ZeroMQ delivers a multipart message whole, so once the first frame is readable the
        // remaining ones can be read without waiting. The frame object is reused, and more()
        // speaks of the frame read last.
        do {
            (void)socket_.recv(frame);
            message.push_back(frame.to_string());
        } while (frame.more());
        return message;
    }

private:
    zmq::socket_t socket_;
};

// Makes a well-formed public key that belongs to some other key pair, so a refusal is due to the
// key's value and not to its format.
std::string wrongKey()
{
    char publicKey[41] = {};
    char secretKey[41] = {};
    zmq_curve_keypair(publicKey, secretKey);
    return publicKey;
}

} // namespace

class LocalServicePriceFeedTest : public LocalServiceTest
{
protected:
    // An empty key selects the service's own public key, which makes the correct key the default.
    FeedSubscriber subscriber(std::initializer_list<const char*> topics, const std::string& key = {})
    {
        return FeedSubscriber(context_, service().feedEndpoint().toStdString(),
                              key.empty() ? service().publicKey().toStdString() : key, topics);
    }

    // Must outlive the sockets made from it, since ending a context waits for them to close.
    // Subscribers are locals of the test body and so go first.
    zmq::context_t context_;
};

TEST_F(LocalServicePriceFeedTest, TheServerKeyOpensPriceAndCandleTopics)
{
    FeedSubscriber feed = subscriber({ "p", "kwt" });
    // The subscription prefix alone would accept any topic starting with p; the pattern also
    // demands exactly six digits.
    const QRegularExpression priceTopic(QStringLiteral("^p(\\d{6})$"));
    const QRegularExpression candleTopic(QStringLiteral("^kwt(\\d{6})$"));
    int prices = 0, candles = 0;
    QDeadlineTimer deadline(20000);
    // Both counts must reach three, so a run of prices alone cannot end the loop. Each wait is at
    // most 500 ms, which keeps the overrun past the deadline short.
    while ((prices < 3 || candles < 3) && !deadline.hasExpired()) {
        const auto message = feed.receive(500);
        if (!message) {
            continue;
        }
        ASSERT_EQ(message->size(), 2u);
        const QString topic = QString::fromStdString((*message)[0]);
        const std::string& text = (*message)[1];
        EXPECT_LE(text.size(), 1000u);
        // Text that is not a JSON object gives an empty object here, which the shape check then
        // reports as a missing key.
        const QJsonObject update = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        if (const auto match = priceTopic.match(topic); match.hasMatch()) {
            EXPECT_EQ(shapes::priceUpdate.mismatch(update), "") << text;
            // The topic pads the id with zeros: "p002001" captures "002001", which toInt reads as
            // 2001.
            EXPECT_EQ(update.value("Id").toInt(), match.captured(1).toInt());
            ++prices;
        } else if (const auto candle = candleTopic.match(topic); candle.hasMatch()) {
            EXPECT_EQ(shapes::candlestick.mismatch(update), "") << text;
            EXPECT_EQ(update.value("ProductId").toInt(), candle.captured(1).toInt());
            ++candles;
        } else {
            ADD_FAILURE() << "unexpected topic " << topic.toStdString();
        }
    }
    EXPECT_GE(prices, 3);
    EXPECT_GE(candles, 3);
}

TEST_F(LocalServicePriceFeedTest, AWrongServerKeyReceivesNothing)
{
    FeedSubscriber good = subscriber({ "" });
    FeedSubscriber bad = subscriber({ "" }, wrongKey());
    int received = 0;
    QDeadlineTimer deadline(20000);
    // The good subscriber proves that the feed was publishing. Without its 50 messages, silence on
    // the other socket would show nothing.
    while (received < 50 && !deadline.hasExpired()) {
        received += good.receive(500) ? 1 : 0;
    }
    ASSERT_EQ(received, 50);
    EXPECT_FALSE(bad.receive(0));
}

TEST_F(LocalServicePriceFeedTest, PublishedMessagesReachTheirTopic)
{
    FeedSubscriber feed = subscriber({ "p002001", "kwt002001", "raw" });
    // Publish until the subscription has reached the feed, then check what arrives.
    std::optional<Message> price;
    QDeadlineTimer deadline(20000);
    // Anything published before the subscription is in place is lost, so the request is repeated.
    // The inner loop drains the socket until 200 ms pass without a message and keeps the last
    // match.
    while (!price && !deadline.hasExpired()) {
        control("POST", "/_control/feed/publish", { { "productId", 2001 } });
        while (auto message = feed.receive(200)) {
            if ((*message)[0] == "p002001") {
                price = message;
            }
        }
    }
    ASSERT_TRUE(price);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString((*price)[1])).object().value("Id"), 2001);

    control("POST", "/_control/feed/publish", { { "frames", QJsonArray { "raw", "{\"Id\":1}" } } });
    // Base64 carries bytes that JSON text cannot, here the lone 0xff expected below.
    control("POST", "/_control/feed/publish", { { "base64Frames", QJsonArray { "cmF3", "/w==" } } });
    std::vector<Message> raw;
    // The subscription is known to work by now, so publishing once is enough. The deadline is
    // still the one set at the start, and updates of product 2001 that arrive in between are
    // skipped.
    while (raw.size() < 2 && !deadline.hasExpired()) {
        if (auto message = feed.receive(500); message && (*message)[0] == "raw") {
            raw.push_back(*message);
        }
    }
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0], (Message { "raw", "{\"Id\":1}" }));
    EXPECT_EQ(raw[1], (Message { "raw", "\xff" }));
    EXPECT_EQ(service().control("POST", "/_control/feed/publish", { { "productId", 999999 } }).status, 404);
}

TEST_F(LocalServicePriceFeedTest, AStoppedFeedPublishesAgainOnceStarted)
{
    control("POST", "/_control/feed/stop");
    EXPECT_EQ(service().control("POST", "/_control/feed/publish", { { "productId", 2001 } }).status, 409);
    // Connects while the feed is stopped and is kept across the start, so the feed has to be
    // reachable again under the same endpoint and key.
    FeedSubscriber feed = subscriber({ "" });
    EXPECT_FALSE(feed.receive(300));

    control("POST", "/_control/feed/start");
    bool received = false;
    QDeadlineTimer deadline(20000);
    while (!received && !deadline.hasExpired()) {
        received = feed.receive(500).has_value();
    }
    EXPECT_TRUE(received);
}

namespace {

// The JSON of a price update.
QJsonObject updateOf(const Message& message)
{
    // The message must have a second frame; collect checks for exactly two before calling.
    return QJsonDocument::fromJson(QByteArray::fromStdString(message[1])).object();
}

} // namespace

// A service of its own per test, whose random moves are rare (one every 100 s over all products),
// so that what the demo watchlists' products receive comes from their own clock.
class LocalServiceWatchedFeedTest : public ::testing::Test
{
protected:
    // At this rate the 60 s of collect see 0.6 random moves on average, far too few to supply
    // three updates on each of three topics.
    static constexpr double kRareRate = 0.01;

    // Has to run before subscriber(), which reads the endpoint and key of the started process.
    void start(double feedRate)
    {
        service_ = std::make_unique<LocalServiceProcess>(
            LocalServiceProcess::Options { .seed = 1, .feedRate = feedRate, .extraArguments = {} });
        ASSERT_TRUE(service_->start()) << service_->errorString().toStdString();
    }

    FeedSubscriber subscriber(std::initializer_list<const char*> topics)
    {
        return FeedSubscriber(context_, service_->feedEndpoint().toStdString(), service_->publicKey().toStdString(),
                              topics);
    }

    // The updates of each topic until `enough` says so or 60 s have passed.
    using Updates = std::map<std::string, std::vector<QJsonObject>>;
    // The predicate is asked before every receive, the first time with an empty map, so it must
    // cope with absent topics. On a timeout the partial result is returned, and callers have to
    // check it again.
    Updates collect(FeedSubscriber& feed, const std::function<bool(const Updates&)>& enough)
    {
        Updates updates;
        QDeadlineTimer deadline(60000);
        while (!enough(updates) && !deadline.hasExpired()) {
            if (const auto message = feed.receive(500); message && message->size() == 2) {
                updates[(*message)[0]].push_back(updateOf(*message));
            }
        }
        return updates;
    }

    std::unique_ptr<LocalServiceProcess> service_;
    zmq::context_t context_;
};

TEST_F(LocalServiceWatchedFeedTest, TheDemoWatchlistsProductsMoveOnTheirOwnWithTheMiniFuturesKeyFigures)
{
    start(kRareRate);
    // The subscriber's demo watchlist holds warrant 100001, long mini-future 200001 and share 2001.
    FeedSubscriber feed = subscriber({ "p100001", "p200001", "p002001" });
    const std::vector<const char*> varying { "PriceSettled", "Leverage", "DistanceToStopLossLevel",
                                             "DistanceToStrikePct" };
    // A missing key reads as 0 and counts as one value, so only a count above 1 shows that a
    // figure really changed.
    const auto distinct = [](const std::vector<QJsonObject>& updates, const char* key) {
        std::set<double> values;
        for (const QJsonObject& update : updates) {
            values.insert(update.value(QLatin1String(key)).toDouble());
        }
        return values.size();
    };
    const Updates updates = collect(feed, [&](const Updates& got) {
        // This loop must come first: at() below throws for a topic that has not arrived yet.
        for (const char* topic : { "p100001", "p200001", "p002001" }) {
            if (!got.contains(topic) || got.at(topic).size() < 3) {
                return false;
            }
        }
        return std::ranges::all_of(varying, [&](const char* key) { return distinct(got.at("p200001"), key) > 1; });
    });

    for (const char* topic : { "p100001", "p200001", "p002001" }) {
        ASSERT_TRUE(updates.contains(topic)) << topic << " never moved";
        EXPECT_GE(updates.at(topic).size(), 3u) << topic;
        for (const QJsonObject& update : updates.at(topic)) {
            EXPECT_EQ(shapes::priceUpdate.mismatch(update), "") << topic;
        }
    }
    // Both keys are optional in the shared shape, so it takes this check to tell a warrant's
    // updates from a mini-future's.
    for (const QJsonObject& update : updates.at("p100001")) {
        EXPECT_TRUE(update.contains("Delta"));
        EXPECT_FALSE(update.contains("DistanceToStopLossLevel"));
    }
    const std::vector<QJsonObject>& mini = updates.at("p200001");
    for (const char* key : varying) {
        EXPECT_GT(distinct(mini, key), 1u) << key << " never changed";
    }
    // The figures of a long mini-future stay those of one: the strike below the underlying, the
    // leverage its level over the distance, the stop-loss level 3 points further, a day's change
    // within 10 %.
    for (const QJsonObject& update : mini) {
        // The distance is a negative fraction. At -0.25 the leverage must be about 4, as 4 * 0.25
        // = 1, and the stop-loss distance 0.03 + 0.25 = 0.28.
        const double distance = update.value("DistanceToStrikePct").toDouble();
        const double leverage = update.value("Leverage").toDouble();
        EXPECT_LE(distance, -0.03);
        EXPECT_GE(distance, -0.6);
        EXPECT_NEAR(leverage * -distance, 1, 0.01);
        EXPECT_EQ(update.value("Gearing").toDouble(), leverage);
        EXPECT_NEAR(update.value("DistanceToStopLossLevel").toDouble(), 0.03 - distance, 0.0002);
        EXPECT_LE(std::abs(update.value("PriceChangePct").toDouble()), 0.1001);
    }
}

TEST_F(LocalServiceWatchedFeedTest, TheWatchedProductsStayStillWhileTheRateIsZero)
{
    start(0);
    FeedSubscriber feed = subscriber({ "p100001", "p200001", "raw" });
    // Publish until the subscription has reached the feed.
    bool subscribed = false;
    QDeadlineTimer deadline(20000);
    while (!subscribed && !deadline.hasExpired()) {
        ASSERT_EQ(
            service_->control("POST", "/_control/feed/publish", { { "frames", QJsonArray { "raw", "{}" } } }).status,
            200);
        // Several probes may arrive together, so all are drained; otherwise a leftover "raw" would
        // break the silence expected below.
        while (const auto message = feed.receive(200)) {
            ASSERT_EQ((*message)[0], "raw") << "a watched product moved at rate 0";
            subscribed = true;
        }
    }
    ASSERT_TRUE(subscribed);
    // Two of the watched products' periods.
    EXPECT_FALSE(feed.receive(2000)) << "a watched product moved at rate 0";

    // The rate is changed while the process runs, and the subscriber that heard nothing must now
    // receive both products.
    ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", kRareRate } }).status, 200);
    const Updates updates = collect(
        feed, [](const Updates& got) { return got.contains("p100001") && got.contains("p200001"); });
    EXPECT_TRUE(updates.contains("p100001"));
    EXPECT_TRUE(updates.contains("p200001"));
}

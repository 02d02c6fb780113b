#include "LocalServiceTest.h"

#include "RecordShape.h"

#include <zmq.hpp>

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <optional>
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
        char publicKey[41] = {};
        char secretKey[41] = {};
        zmq_curve_keypair(publicKey, secretKey);
        socket_.set(zmq::sockopt::linger, 0);
        socket_.set(zmq::sockopt::curve_publickey, std::string(publicKey));
        socket_.set(zmq::sockopt::curve_secretkey, std::string(secretKey));
        socket_.set(zmq::sockopt::curve_serverkey, serverKey);
        socket_.connect(endpoint);
        for (const char* topic : topics) {
            socket_.set(zmq::sockopt::subscribe, topic);
        }
    }

    // The next whole message, or nothing within the wait.
    std::optional<Message> receive(int milliseconds)
    {
        zmq::pollitem_t item { socket_.handle(), 0, ZMQ_POLLIN, 0 };
        if (zmq::poll(&item, 1, std::chrono::milliseconds(milliseconds)) == 0) {
            return std::nullopt;
        }
        Message message;
        zmq::message_t frame;
        do {
            (void)socket_.recv(frame);
            message.push_back(frame.to_string());
        } while (frame.more());
        return message;
    }

private:
    zmq::socket_t socket_;
};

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
    FeedSubscriber subscriber(std::initializer_list<const char*> topics, const std::string& key = {})
    {
        return FeedSubscriber(context_, service().feedEndpoint().toStdString(),
                              key.empty() ? service().publicKey().toStdString() : key, topics);
    }

    zmq::context_t context_;
};

TEST_F(LocalServicePriceFeedTest, TheServerKeyOpensPriceAndCandleTopics)
{
    FeedSubscriber feed = subscriber({ "p", "kwt" });
    const QRegularExpression priceTopic(QStringLiteral("^p(\\d{6})$"));
    const QRegularExpression candleTopic(QStringLiteral("^kwt(\\d{6})$"));
    int prices = 0, candles = 0;
    QDeadlineTimer deadline(20000);
    while ((prices < 3 || candles < 3) && !deadline.hasExpired()) {
        const auto message = feed.receive(500);
        if (!message) {
            continue;
        }
        ASSERT_EQ(message->size(), 2u);
        const QString topic = QString::fromStdString((*message)[0]);
        const std::string& text = (*message)[1];
        EXPECT_LE(text.size(), 1000u);
        const QJsonObject update = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        if (const auto match = priceTopic.match(topic); match.hasMatch()) {
            EXPECT_EQ(shapes::priceUpdate.mismatch(update), "") << text;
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
    control("POST", "/_control/feed/publish", { { "base64Frames", QJsonArray { "cmF3", "/w==" } } });
    std::vector<Message> raw;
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

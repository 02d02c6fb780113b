/*
 * Checks that price changes and implied volatilities reach clients as fractions and not as
 * percentages, both in REST replies and in the messages of an encrypted ZeroMQ feed. The REST
 * checks recompute the change from a record's own prices. The feed tests subscribe first, then
 * keep asking the service over its control route to publish until the wanted messages are in or 20
 * seconds have passed. A feed message is read as two frames, the topic and then a JSON object.
 */
#include "LocalServiceTest.h"

#include <zmq.hpp>

#include <QDeadlineTimer>
#include <QJsonArray>

#include <cmath>
#include <map>

using LocalServiceChangeFractionTest = LocalServiceTest;

namespace {

// The change as a fraction of the settled price, as the record's own prices give it. Prices are
// rounded to their precision on the wire, so the fraction is allowed that much besides its own
// rounding to four places.
void expectFraction(const QJsonObject& record, const std::string& where)
{
    // A missing field also reads as 0 and stops here, before the division. The assertion leaves
    // this helper alone, so a caller's loop goes on with its next record.
    const double settled = record["PriceSettled"].toDouble();
    ASSERT_GT(settled, 0) << where;
    const double expected = (record["LastTraded"].toDouble() - settled) / settled;
    // At a settled price of 50 the tolerance is 0.00005 + 0.0002 = 0.00025: a rise of 1.00 gives
    // 0.02, and the percentage 2 would be far outside.
    EXPECT_NEAR(record["PriceChangePct"].toDouble(), expected, 0.00005 + 0.01 / settled) << where;
}

// A client of the service's feed, subscribed to the topics.
zmq::socket_t subscribe(zmq::context_t& context, LocalServiceProcess& service,
                        std::initializer_list<const char*> topics)
{
    zmq::socket_t socket(context, zmq::socket_type::sub);
    // A CURVE key in text form has 40 characters and a terminating zero.
    char publicKey[41] = {};
    char secretKey[41] = {};
    zmq_curve_keypair(publicKey, secretKey);
    // Without this, destroying the context could wait for messages that were never sent.
    socket.set(zmq::sockopt::linger, 0);
    socket.set(zmq::sockopt::curve_publickey, std::string(publicKey));
    socket.set(zmq::sockopt::curve_secretkey, std::string(secretKey));
    // The server's key makes this socket a CURVE client. Like the two keys above it has to be set
    // before connect, since a connection takes the options in force when it is made.
    socket.set(zmq::sockopt::curve_serverkey, service.publicKey().toStdString());
    socket.connect(service.feedEndpoint().toStdString());
    for (const char* topic : topics) {
        // ZeroMQ matches subscriptions by prefix, and messages published before the subscription
        // has reached the service are lost.
        socket.set(zmq::sockopt::subscribe, topic);
    }
    return socket;
}

} // namespace

TEST_F(LocalServiceChangeFractionTest, RecordsCarryTheChangeAsAFraction)
{
    const std::string token = tokenFor("subscriber@example.com");
    int noticeable = 0;
    for (const char* path : { "/api/Underlyings/SMI", "/api/Indices/external", "/api/Funds/ETF",
                              "/api/Warrants?filter.pageSize=50", "/api/MiniFutures?filter.pageSize=50" }) {
        for (const QJsonValue& record : json(get(path, token)).array()) {
            expectFraction(record.toObject(), path);
            // A percentage of the same change would be a hundred times larger.
            noticeable += std::abs(record["PriceChangePct"].toDouble()) >= 0.001 ? 1 : 0;
        }
    }
    // Near zero a fraction and a percentage would both fit the tolerance, so at least one record
    // must report 0.001 or more.
    EXPECT_GT(noticeable, 0);
}

TEST_F(LocalServiceChangeFractionTest, PriceUpdatesAndCandlesCarryTheChangeAsAFraction)
{
    zmq::context_t context;
    zmq::socket_t socket = subscribe(context, service(), { "p002001", "kwt002001" });

    // A move publishes the price, then the candle: a candle pairs with the price just before it.
    std::optional<QJsonObject> price;
    std::optional<QJsonObject> candle;
    QDeadlineTimer deadline(20000);
    while (!candle && !deadline.hasExpired()) {
        // Publishing is repeated on each pass because the first messages can go out before the
        // connection and its subscriptions are in place.
        control("POST", "/_control/feed/publish", { { "productId", 2001 } });
        zmq::pollitem_t item { socket.handle(), 0, ZMQ_POLLIN, 0 };
        // Reads what has arrived until the candle is found or the feed stays quiet for 200 ms,
        // then the outer loop publishes again.
        while (!candle && zmq::poll(&item, 1, std::chrono::milliseconds(200)) > 0) {
            zmq::message_t topic;
            zmq::message_t text;
            (void)socket.recv(topic);
            (void)socket.recv(text);
            const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(text.to_string())).object();
            // A newer price replaces the older one. A candle that comes before the first price is
            // passed over, as there is nothing to compare it with.
            if (topic.to_string() == "p002001") {
                price = object;
            } else if (price) {
                candle = object;
            }
        }
    }
    ASSERT_TRUE(price && candle);
    expectFraction(*price, "price update");
    EXPECT_EQ((*candle)["PriceChangePct"], (*price)["PriceChangePct"]);
}

TEST_F(LocalServiceChangeFractionTest, ImpliedVolatilityIsAFractionAndWarrantUpdatesCarryTheirDelta)
{
    // The demo volatilities lie between 10 % and 35 %: as fractions, between 0.1 and 0.35.
    const std::string token = tokenFor("subscriber@example.com");
    for (const char* path : { "/api/Underlyings/SMI", "/api/Indices/external", "/api/Warrant/100001" }) {
        const QJsonDocument document = json(get(path, token));
        // The warrant route replies with a single object; wrapping it in an array lets one loop
        // check both kinds of reply.
        const QJsonArray records = document.isArray() ? document.array() : QJsonArray { document.object() };
        ASSERT_FALSE(records.isEmpty()) << path;
        for (const QJsonValue& record : records) {
            const double volatility = record["ImpliedVolatility"].toDouble();
            // A missing field reads as 0 and fails the lower bound; a percentage such as 20 fails
            // the upper one.
            EXPECT_TRUE(volatility >= 0.1 && volatility <= 0.35) << path << " " << volatility;
        }
    }
    const QJsonObject warrant = json(get("/api/Warrant/100001", token)).object();

    zmq::context_t context;
    zmq::socket_t socket = subscribe(context, service(), { "p100001", "p002001" });
    // Keyed by topic, so repeated messages overwrite each other and a size of two means that both
    // topics have arrived.
    std::map<std::string, QJsonObject> updates;
    QDeadlineTimer deadline(20000);
    while (updates.size() < 2 && !deadline.hasExpired()) {
        control("POST", "/_control/feed/publish", { { "productId", 100001 } });
        control("POST", "/_control/feed/publish", { { "productId", 2001 } });
        zmq::pollitem_t item { socket.handle(), 0, ZMQ_POLLIN, 0 };
        while (updates.size() < 2 && zmq::poll(&item, 1, std::chrono::milliseconds(200)) > 0) {
            zmq::message_t topic;
            zmq::message_t text;
            (void)socket.recv(topic);
            (void)socket.recv(text);
            updates[topic.to_string()] = QJsonDocument::fromJson(QByteArray::fromStdString(text.to_string())).object();
        }
    }
    ASSERT_EQ(updates.size(), 2u);
    // References into a std::map stay valid while the second lookup runs.
    const QJsonObject& warrantUpdate = updates["p100001"];
    const QJsonObject& shareUpdate = updates["p002001"];
    for (const QJsonObject& update : { warrantUpdate, shareUpdate }) {
        const double volatility = update["ImpliedVolatility"].toDouble();
        EXPECT_TRUE(volatility >= 0.1 && volatility <= 0.35) << volatility;
    }
    EXPECT_EQ(warrantUpdate["Delta"], warrant["Delta"]);
    EXPECT_FALSE(shareUpdate.contains("Delta"));
}

// Reply bodies past the transport's limit, served by the local service over HTTPS: announced with
// their length, or sent in chunks without end.
#include "LocalServiceFixture.h"
#include "SocketsFacade/LogCapture.h"

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"

#include <QJsonArray>

namespace {

constexpr qint64 kLimit = 1024 * 1024;

class TransportReplySizeTest : public LocalServiceTest
{
protected:
    // A transport of its own, so that what it kept belongs to one exchange.
    std::shared_ptr<NetworkTransport> transport(qint64 limit = kLimit) const
    {
        auto own = std::make_shared<NetworkTransport>(service_->httpsBaseUrl());
        if (limit != NetworkTransport::kMaxReplyBodyBytes) {
            own->setMaxReplyBodyBytes(limit);
        }
        return own;
    }

    static StreamEvent<QJsonValue> fetch(NetworkTransport& transport, const QString& path, bool send)
    {
        if (send) {
            return awaitEvent(transport.send(path, HTTPMethod::put, QJsonValue(QJsonObject {}),
                                             { { "Content-Type", "application/json" } }));
        }
        return awaitEvent(
            transport.requestWith(path, HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, false, false));
    }

    // How often the service has answered a path so far (its log has one line per request:
    // scheme, method, path, status).
    int answered(const QString& path) const
    {
        return int(service_->log().count(QStringLiteral(" /") + path + QLatin1Char(' ')));
    }
};

QString longBody(const char* form, qint64 bytes)
{
    return QStringLiteral("_control/long-body/%1/%2")
        .arg(QLatin1String(form), bytes < 0 ? QStringLiteral("endless") : QString::number(bytes));
}

} // namespace

// A body of exactly the limit is delivered whole; one byte more, announced or not, and an endless
// one fail as a client failure that is neither repeated nor kept past the limit.
TEST_F(TransportReplySizeTest, BodyPastTheLimitFailsLikeADroppedConnection)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("stored"));
    struct Row {
        const char* form;
        qint64 bytes; // -1: endless
        bool send;
        bool delivered;
        qint64 mostKept; // of the body, at any moment
    };
    const Row rows[] = {
        { "chunked", kLimit, false, true, kLimit },
        { "announced", kLimit, false, true, kLimit },
        { "chunked", kLimit + 1, false, false, kLimit },
        // The announced length alone ends the exchange: not one byte of the body is kept.
        { "announced", kLimit + 1, false, false, 0 },
        { "announced", kLimit + 1, true, false, 0 },
        { "chunked", -1, false, false, kLimit },
        { "chunked", -1, true, false, kLimit },
    };
    for (const Row& row : rows) {
        const QString path = longBody(row.form, row.bytes);
        SCOPED_TRACE(path.toStdString() + (row.send ? " (send)" : " (requestWith)"));
        LogCapture log;
        auto own = transport();
        const int answeredBefore = answered(path);

        const StreamEvent<QJsonValue> event = fetch(*own, path, row.send);

        ASSERT_TRUE(event.arrived());
        EXPECT_LE(own->largestReplyBodyKept(), row.mostKept);
        if (row.delivered) {
            ASSERT_TRUE(event.value);
            EXPECT_EQ(event.value->toArray().first().toString().size(), kLimit - 4);
            EXPECT_EQ(own->largestReplyBodyKept(), kLimit);
            continue;
        }
        ASSERT_TRUE(event.error);
        EXPECT_TRUE(NetworkTransport::isReplyTooLargeError(*event.error)) << ::testing::PrintToString(*event.error);
        EXPECT_FALSE(event.error->errorConstant().has_value());
        EXPECT_FALSE(NetworkTransport::isTimeoutError(*event.error));
        EXPECT_EQ(log.fileLinesContaining(QStringLiteral("larger than %1 bytes").arg(kLimit)).size(), 1);
        // The service notes a request once it has stopped writing; one request, never repeated.
        ASSERT_TRUE(spinUntil([&] { return answered(path) > answeredBefore; }));
        EXPECT_EQ(answered(path), answeredBefore + 1);
    }
}

// The limit of a transport as the application makes it: a reply of hundreds of megabytes, or one
// without end, is refused without ever holding more than the limit.
TEST_F(TransportReplySizeTest, DefaultLimitBoundsWhatIsKept)
{
    for (const QString& path : { longBody("announced", 400 * 1024 * 1024), longBody("chunked", -1) }) {
        SCOPED_TRACE(path.toStdString());
        auto own = transport(NetworkTransport::kMaxReplyBodyBytes);
        const StreamEvent<QJsonValue> event = fetch(*own, path, false);
        ASSERT_TRUE(event.error);
        EXPECT_TRUE(NetworkTransport::isReplyTooLargeError(*event.error)) << ::testing::PrintToString(*event.error);
        EXPECT_LE(own->largestReplyBodyKept(), NetworkTransport::kMaxReplyBodyBytes);
    }
}

// The transport's "Response JSON" entry: the reply's parsed value written out compactly, with
// the same text whether it is built on the calling thread or on the log's.
#include "LocalServiceFixture.h"
#include "SocketsFacade/LogCapture.h"

#include <QJsonDocument>

namespace {

using TransportResponseLogTest = LocalServiceTest;

TEST_F(TransportResponseLogTest, ResponseEntryIsTheDeliveredValueInCompactJson)
{
    LogCapture log;
    const auto event = awaitEvent(transport_->requestWith(
        "api/Promotion", HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, false, false));
    ASSERT_TRUE(event.value);
    const QString marker = QStringLiteral(" - Response JSON: ");
    const QStringList lines = log.fileLinesContaining(marker);
    ASSERT_EQ(lines.size(), 1);
    const QString written = lines.first().mid(lines.first().indexOf(marker) + marker.size());
    const QJsonDocument document = event.value->isArray() ? QJsonDocument(event.value->toArray())
                                                          : QJsonDocument(event.value->toObject());
    EXPECT_EQ(written, Logger::redacted(QString::fromUtf8(document.toJson(QJsonDocument::Compact))));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("/api/Promotion - Response JSON: ")));
}

} // namespace

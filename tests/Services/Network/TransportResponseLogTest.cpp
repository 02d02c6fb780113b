// The transport's "Response JSON" entry: the reply's parsed value written out compactly, with
// the same text whether it is built on the calling thread or on the log's.
#include "LocalServiceFixture.h"
#include "SocketsFacade/LogCapture.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/Logger/LogWorker.h"
#include "Library/Logger/PersonalValueMask.h"
#include "support/HeapPeak.h"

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

// The entry as the log writes it from today's whole reading of the body: the parsed value
// written out by Qt's JSON document in compact form, or status and size for a body that is no
// object or list.
QByteArray entryFromParsedValue(const QUrl& url, int status, const QByteArray& body)
{
    QString message;
    if (const std::optional<QJsonValue> value = NativeJSONMapper::replyBody(body)) {
        const QJsonDocument document = value->isArray() ? QJsonDocument(value->toArray())
                                                        : QJsonDocument(value->toObject());
        message = url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Response JSON: ")
            + QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    } else {
        message = url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Response: status ") + QString::number(status)
            + QStringLiteral(", ") + QString::number(body.size()) + QStringLiteral(" bytes, not a JSON object or list");
    }
    return LogWorker::entryText(message, PersonalValueMask());
}

QByteArray entryFromText(const QUrl& url, int status, const QByteArray& body)
{
    const Logger::MessageStart start = NetworkTransport::responseLogEntry(url, status, body);
    return LogWorker::entryText(start.text, PersonalValueMask(), start.bytesAfter);
}

// Text repeated until it is at least the given size.
QByteArray repeated(const QByteArray& piece, qsizetype size, const QByteArray& between = ",")
{
    QByteArray text;
    while (text.size() < size) {
        text += (text.isEmpty() ? QByteArray() : between) + piece;
    }
    return text;
}

// A performance series of about the given size: points a minute apart.
QByteArray seriesBody(qsizetype size)
{
    QByteArray text = R"({"Data":[)";
    for (int i = 0; text.size() < size; ++i) {
        text += (i == 0 ? "" : ",") + (R"({"X":)" + QByteArray::number(1'700'000'000 + 60 * i)) + R"(,"Y":)"
            + QByteArray::number(100 + (i % 977) * 0.25) + '}';
    }
    return text + R"(],"XAxisInterval":3600,"Precision":2})";
}

} // namespace

// The entry is written from the body's text, without its parsed value, and is the entry the
// parsed value gave: the same compact text (members by key, a key given twice once, escapes and
// numbers as Qt's document writes them), the same cut and count for a long body, the same
// redaction, the same words for a body that is no object or list.
TEST(ResponseLogEntryTest, IsTheEntryOfTheParsedValue)
{
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Shares?page=1"));
    const QByteArray points = seriesBody(1'300'000);
    const QByteArray keyLast = R"({"z":)" + points + R"(,"a":"first"})";
    const QByteArray credentials = '['
        + repeated(R"({"User":"zürich€😀","Password":"hunter2hunter2","Note":"a\nb"})", 1'200'000) + ']';
    // An object of many members, in reverse order, some given twice.
    QByteArray wide = "{";
    for (int i = 40; i > 0; --i) {
        wide += "\"k" + QByteArray::number(i % 30) + "\":" + QByteArray::number(i) + (i > 1 ? "," : "}");
    }
    const QByteArray bodies[] = {
        // Strings: escapes written as Qt writes them, UTF-8 as it stands.
        R"({"a":"x\/y \u00e9\u00E9 \u0041 \u001F\u0001\u007f \b\f\n\r\t \" \\ \ud83d\ude00 \u2028 Zürich €"})",
        // Forms only Qt's parser reads: lone surrogates, escapes of other characters, numbers
        // without a digit beside the point, integers past 64 bits.
        R"(["\ud800","\udc00x","\ude00\ud83d","\x41\a\'",1.,.5,-.5,1.e5,18446744073709551616,1e17])",
        "\xEF\xBB\xBF[1e17,2]",
        // Numbers in every notation, written as the fast parser keeps them.
        "[0,-0,-0.0,1.0,1e5,1E+2,2.5e15,1e16,1e17,1e20,9007199254740993,123456789012345678,9223372036854775807,"
        "9223372036854775808,-9223372036854775808,18446744073709551615,0.1,0.30000000000000004,100.25,"
        "123456789012345.6,0.0012,0.00012,0.0001,0.00001,1e-7,1.5e300,5e-324,1.7976931348623157e308,-0.5e-3]",
        // Objects: members by key (UTF-16 order), a key given twice keeps its last value.
        R"({"b":{"y":[1,{"d":2,"c":3}],"x":{}},"a":[],"B":null,"a":true,"é":1,"e":2,"\u00e9x":3,"😀":4,"\ue000":5})",
        R"({"k":1,"k":{"z":1,"k":2,"k":3},"":0,"\u0000":[]})",
        wide,
        // Blanks outside strings; empty lists and objects.
        " \r\n\t{ \"a\" : [ 1 , 2 , { } , [ ] , \" a b \" ] ,\n\"b\":false } \n",
        "[]",
        "{}",
        R"([{},[],"",[[[]]]])",
        // Redaction works on the written text.
        R"({"Email":"jane.doe@example.ch","Phone":"+41 44 123 45 67","Token":"abc.def","Password":"hunter2"})",
        // Longer than an entry keeps: cut, counted and redacted as before.
        points,
        keyLast,
        credentials,
        '[' + repeated("\"\\u00e9\\ud83d\\ude00\"", 3'000'000) + ']',
        // No object or list.
        "42",
        "\"text\"",
        "null",
        "{\"a\":1,}",
        "[1 2]",
        "[1]x",
        "[01]",
        R"(["\u12"])",
        "[\"a\x01\"]",
        "[1e-400]",
        "[1e400]",
        "[\"\xC3(\"]",
        "{\"a\":[1,2",
        " ",
    };
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.left(120).constData());
        EXPECT_EQ(entryFromText(url, 200, body), entryFromParsedValue(url, 200, body));
    }
    // The long bodies' entries are cut, and the credentials in them masked.
    const QByteArray longEntry = entryFromText(url, 200, credentials);
    EXPECT_TRUE(longEntry.endsWith("bytes left out]"));
    EXPECT_FALSE(longEntry.contains("hunter2"));
    EXPECT_TRUE(entryFromText(url, 200, keyLast).contains(R"({"a":"first","z":{"Data":[{"X":1700000000,"Y":100)"));
}

// The entry of a 30 MB series costs about what the entry keeps, not a parsed value of the body
// (several times its size) and its whole text.
TEST(ResponseLogEntryTest, LongBodyCostsWhatTheEntryKeeps)
{
    if (!HeapPeak::available()) {
        GTEST_SKIP() << "needs the address sanitizer's allocator to read the heap's peak";
    }
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Performance/Chart"));
    const QByteArray body = seriesBody(30'000'000);
    const HeapPeak peak;
    const QByteArray entry = entryFromText(url, 200, body);
    EXPECT_LT(peak.bytes(), 12 * Logger::kMaxEntryMessageBytes);
    EXPECT_TRUE(entry.startsWith(
        R"(https://127.0.0.1:8443/api/Performance/Chart - Response JSON: {"Data":[{"X":1700000000,"Y":100})"));
    EXPECT_TRUE(entry.endsWith("bytes left out]"));
}

// The transport's "Response JSON" entry: the reply's text as the server sent it without the
// blanks outside its strings, logged exactly when the reply reads as a JSON object or list.
#include "LocalServiceFixture.h"
#include "SocketsFacade/LogCapture.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonText.h"
#include "Library/Logger/LogWorker.h"
#include "Library/Logger/PersonalValueMask.h"
#include "support/HeapPeak.h"
#include "support/ResponseLogEntry.h"

#include <optional>

namespace {

using TransportResponseLogTest = LocalServiceTest;

TEST_F(TransportResponseLogTest, ResponseEntryIsTheBodysTextWithoutBlanks)
{
    LogCapture log;
    const QString body = QStringLiteral(" {\n  \"b\" : [1, 2.50, \"x\\u00e9 y\"],\t\"a\":null } ");
    ASSERT_EQ(service_
                  ->control("POST", QStringLiteral("/_control/fault"),
                            { { "path", "/api/Promotion" }, { "status", 200 }, { "body", body }, { "count", 1 } })
                  .status,
              200);
    const auto event = awaitEvent(transport_->requestWith(
        "api/Promotion", HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, false, false));
    ASSERT_TRUE(event.value);
    const QString marker = QStringLiteral(" - Response JSON: ");
    const QStringList lines = log.fileLinesContaining(marker);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("/api/Promotion - Response JSON: "
                                                      R"({"b":[1,2.50,"x\u00e9 y"],"a":null})")))
        << lines.first().toStdString();
}

using replylog::asReceived;
using replylog::entryOf;

// Text repeated until it is at least the given size.
QByteArray repeated(const QByteArray& piece, qsizetype size, const QByteArray& between = ",")
{
    QByteArray text;
    while (text.size() < size) {
        text += (text.isEmpty() ? QByteArray() : between) + piece;
    }
    return text;
}

// `levels` objects nested in one another, each with the one member "a", around the value.
QByteArray nested(int levels, const QByteArray& value)
{
    return QByteArray("{\"a\":").repeated(levels) + value + QByteArray("}").repeated(levels);
}

} // namespace

// The entry is the body's own text without the blanks outside its strings (members, escapes and
// numbers as they came), and there is one exactly when the reply's reading takes the body as an
// object or a list (NativeJSONMapper::replyBody): the forms only Qt's parser reads included,
// and a body over the bound of what a reply may hold excluded.
TEST(ResponseLogEntryTest, IsTheBodysTextWhenTheReadingTakesIt)
{
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Shares?page=1"));
    const QByteArray head = "https://127.0.0.1:8443/api/Shares?page=1 - Response JSON: ";
    const QByteArray none = "https://127.0.0.1:8443/api/Shares?page=1 - Response: status 200, ";
    const QByteArray wide = '{' + repeated(R"("a":0)", 6 * JsonText::kMaxObjectMembers - 1) + '}';
    const QByteArray tooWide = '{' + repeated(R"("a":0)", 6 * JsonText::kMaxObjectMembers + 5) + '}';
    const QByteArray credentials = R"({"Email":"jane.doe@example.ch","Password":"hunter2"})";
    // A text of a megabyte in a string (a document sent as text).
    const QByteArray document(1024 * 1024, 'x');
    const struct {
        QByteArray body;
        std::optional<QByteArray> text; // the entry's JSON; none: not a JSON object or list
    } cases[] = {
        // Strings and escapes as they came, UTF-8 as it stands, blanks inside strings kept.
        { R"({"a":"x\/y \u00e9\u00E9 \u001F \b\f\n\r\t \" \\ \ud83d\ude00 Zürich € 😀"})",
          R"({"a":"x\/y \u00e9\u00E9 \u001F \b\f\n\r\t \" \\ \ud83d\ude00 Zürich € 😀"})" },
        { " \r\n\t{ \"a\" : [ 1 , 2 , { } , [ ] , \" a b \" ] ,\n\"b\":false } \n",
          R"({"a":[1,2,{},[]," a b "],"b":false})" },
        // Members in their order, a key given twice as often as it is given; numbers as written.
        { R"({"b":{"y":[1,{"d":2,"c":3}]},"a":[],"a":true,"é":1})",
          R"({"b":{"y":[1,{"d":2,"c":3}]},"a":[],"a":true,"é":1})" },
        { "[0,-0,-0.0,1.0,1e5,1E+2,2.50,9223372036854775807,0.30000000000000004,5e-324]",
          "[0,-0,-0.0,1.0,1e5,1E+2,2.50,9223372036854775807,0.30000000000000004,5e-324]" },
        { "[]", "[]" },
        { "{}", "{}" },
        // Forms only Qt's parser reads: lone surrogates, escapes of other characters, numbers
        // without a digit beside the point, integers past 64 bits, a byte order mark.
        { R"(["\ud800", "\x41\a\'", 1., .5, 18446744073709551616])",
          R"(["\ud800","\x41\a\'",1.,.5,18446744073709551616])" },
        { "\xEF\xBB\xBF[1e17, 2]", "[1e17,2]" },
        // Within the bound and just over it.
        { wide, wide },
        { tooWide, std::nullopt },
        // Redaction works on the text.
        { credentials, credentials },
        // No object or list.
        { "42", std::nullopt },
        { "\"text\"", std::nullopt },
        { "null", std::nullopt },
        { "{\"a\":1,}", std::nullopt },
        { "[1 2]", std::nullopt },
        { "[1]x", std::nullopt },
        { "[01]", std::nullopt },
        { R"(["\u12"])", std::nullopt },
        { "[\"a\x01\"]", std::nullopt },
        { "[1e-400]", std::nullopt },
        { "[1e400]", std::nullopt },
        { "[\"\xC3(\"]", std::nullopt },
        { "{\"a\":[1,2", std::nullopt },
        { " ", std::nullopt },
        // Bodies that are mostly long strings, taken or refused for what stands around them, at
        // their ends or in a string beside them.
        { "[\"" + document + "\"]", "[\"" + document + "\"]" },
        { " {\"" + document + "\":[\"" + document + "\",\"a\\nb\\u00e9\"]}",
          "{\"" + document + "\":[\"" + document + "\",\"a\\nb\\u00e9\"]}" },
        { "[\"" + document + "Zürich\"]", "[\"" + document + "Zürich\"]" },
        { "[\"" + document + "\",.5]", "[\"" + document + "\",.5]" },
        { "\"" + document + '"', std::nullopt },
        { "[\"" + document + '"', std::nullopt },
        { "[\"" + document + "\" 1]", std::nullopt },
        { "[\"" + document + "\",]", std::nullopt },
        { "[\"" + document + "\"]x", std::nullopt },
        { "[\"" + document + "\x01\"]", std::nullopt },
        { "[\"" + document + "\",\"\x01\"]", std::nullopt },
        { "[\"" + document + "\xC3(\"]", std::nullopt },
        { "[\"" + document + "\",\"\xC3(\"]", std::nullopt },
        { "[\"" + document + "\\u12\"]", std::nullopt },
        { "[\"" + document + "\",1e-400]", std::nullopt },
        { "[\\\"" + document + "\"]", std::nullopt },
        { "[1\\\"" + document + "\"]", std::nullopt },
    };
    EXPECT_FALSE(entryOf(url, credentials).contains("hunter2")) << "redacted";
    for (const auto& c : cases) {
        for (const QByteArray& body : { c.body, asReceived(c.body) }) {
            SCOPED_TRACE(body.left(120).constData());
            const QByteArray entry = entryOf(url, body);
            if (c.text) {
                EXPECT_EQ(entry, LogWorker::entryText(QString::fromUtf8(head + *c.text), PersonalValueMask()));
            } else {
                EXPECT_EQ(entry, none + QByteArray::number(body.size()) + " bytes, not a JSON object or list");
            }
            EXPECT_EQ(NativeJSONMapper::replyBody(body).has_value(), c.text.has_value()) << "one rule for both";
        }
    }
}

// Deep nesting: every level is written once. 1,000 objects around a text (the share-list reply
// that took the log's thread 51 s at 31.5 MB, here a few kB) or around a list of 2,000 small
// objects, as the entry keeps them; and lists nested as deep as either parser reads them.
TEST(ResponseLogEntryTest, NestedBodiesAreTheirOwnText)
{
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Underlyings/SMI"));
    const QByteArray head = "https://127.0.0.1:8443/api/Underlyings/SMI - Response JSON: ";
    const QByteArray aroundText = '[' + nested(1000, '"' + QByteArray(4000, 'x') + '"') + ']';
    const QByteArray aroundList = '[' + nested(1000, '[' + repeated(R"({"b":1})", 2000 * 8) + ']') + ']';
    for (const QByteArray& body : { aroundText, aroundList }) {
        EXPECT_EQ(entryOf(url, asReceived(body)), head + body);
    }
    // The fast parser reads 1,023 levels, Qt's parser 1,024; deeper is no JSON to either.
    for (const int levels : { 1023, 1024, 1025 }) {
        SCOPED_TRACE(levels);
        const QByteArray body = QByteArray(levels, '[') + QByteArray(levels, ']');
        EXPECT_EQ(entryOf(url, asReceived(body)) == head + body, levels <= 1024);
        EXPECT_EQ(NativeJSONMapper::replyBody(body).has_value(), levels <= 1024);
    }
}

// A body longer than an entry keeps: its start, cut at a whole character, redacted, and the
// rest counted by its length.
TEST(ResponseLogEntryTest, LongBodiesKeepTheirStartAndCountTheRest)
{
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Performance/Chart"));
    const QByteArray credentials = '['
        + repeated(R"({"User":"zürich€😀","Password":"hunter2hunter2","Note":"a\nb"})", 1'200'000) + ']';
    const QByteArray entry = entryOf(url, asReceived(credentials));
    EXPECT_TRUE(entry.startsWith(
        R"(https://127.0.0.1:8443/api/Performance/Chart - Response JSON: [{"User":"zürich€😀","Password":")"));
    EXPECT_TRUE(entry.endsWith("bytes left out]"));
    EXPECT_FALSE(entry.contains("hunter2"));
    EXPECT_LE(entry.size(), Logger::kMaxEntryMessageBytes + 64);
    // An ASCII body that nothing masks (the entry is cut without a round trip through QString):
    // the same entry as the message's whole text gives.
    const QByteArray plain = '[' + repeated(R"({"Id":42,"Title":"Demo Share AG","PriceBid":123.45})", 1'200'000) + ']';
    EXPECT_EQ(entryOf(url, asReceived(plain)),
              LogWorker::entryText(QStringLiteral("https://127.0.0.1:8443/api/Performance/Chart - Response JSON: ")
                                       + QString::fromLatin1(plain),
                                   PersonalValueMask()));

    // Blanks past the cut are counted with the rest: the count is the body's bytes after what
    // the entry was made of.
    const QByteArray spaced = "[\"" + QByteArray(2 * Logger::kMaxEntryMessageBytes, 'x') + "\" ,  1 ]";
    const JsonText::Start start = JsonText::compactStart(spaced, 100);
    EXPECT_EQ(start.utf8, "[\"" + QByteArray(98, 'x'));
    EXPECT_EQ(start.bytesAfter, spaced.size() - 100);
    // No character is split at the cut: "😀" is two UTF-16 units.
    EXPECT_EQ(JsonText::compactStart(R"(["a😀"])", 4).utf8, QByteArray(R"(["a)"));
    EXPECT_EQ(JsonText::compactStart(R"(["a😀"])", 5).utf8, QByteArray(R"(["a😀)"));
}

// One object of more members than a reply may hold ([{"a":0,"a":0,...,"a":1}], 5,000,000 of them
// took 1.27 GB), or lists of more elements in all: refused as unreadable by the reading and not
// logged as JSON, told before any parser's memory, however long the rest.
TEST(ResponseLogEntryTest, ABodyOverTheBoundIsRefusedBeforeAnyParser)
{
    if (!HeapPeak::available()) {
        GTEST_SKIP() << "needs the address sanitizer's allocator to read the heap's peak";
    }
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Underlyings/SMI"));
    const qsizetype half = JsonText::kMaxListElements / 2;
    const QByteArray bodies[] = {
        asReceived("[{" + QByteArray(R"("a":0,)").repeated(1'000'000) + R"("a":1}])"),
        asReceived("[[" + QByteArray("0,").repeated(half) + "0],[" + QByteArray("0,").repeated(half - 1) + "0]]"),
    };
    for (const QByteArray& body : bodies) {
        const HeapPeak peak;
        EXPECT_TRUE(entryOf(url, body).endsWith("bytes, not a JSON object or list"));
        EXPECT_EQ(NativeJSONMapper::bodyForm(body), NativeJSONMapper::BodyForm::unreadable);
        EXPECT_FALSE(NativeJSONMapper::replyBody(body));
        EXPECT_LT(peak.bytes(), 1024 * 1024);
    }
}

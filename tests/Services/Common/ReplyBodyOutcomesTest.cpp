/*
 * Builds JSON bodies from small tables of valid members, reads each along several paths and
 * compares the outcomes. A table is turned into text by objectText, then expectJsonCases varies
 * the JSON around the members while expectEdits varies one member at a time. Both set replyOutcome
 * against qtOutcome, and textOutcome against qtTextOutcome, so a difference in records or in error
 * text fails the test. Reply failures are read back from the log, which makes the process-wide
 * logger shared state: the fixture must configure it first, and logged empties the captured
 * entries before each reading.
 */
#include "Foundation/Logger/CapturingSystemLogSink.h"
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ChartItemDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Models/Products/ProductListItemDomainModel.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// A reply body is read into records as the reply mapping reads it, and a text holding JSON as the
// mapper's text path reads it. Both are held to Qt's JSON document followed by the record's
// decoder: every body gives the same records as that reading, or fails with the same error (the
// logged line of a body, the decoder's text of a text). A body that is no JSON fails; one with
// nothing in it or a bare value reads as an empty list. Only a raw control character in a text,
// which Qt's document takes as it stands, is refused either way: it is no JSON.

namespace {

// A valid object of a record type, as its members (key, JSON text) in order.
using Members = std::vector<std::pair<QByteArray, QByteArray>>;

// Values are pasted in as they stand, without quoting or checking, which is what lets a table hold
// broken or odd JSON. A text value must therefore bring its own quotes.
QByteArray objectText(const Members& members)
{
    QByteArray text = "{";
    for (const auto& [key, value] : members) {
        // The text is longer than its opening brace only once a member has been written, so the
        // first member gets no comma. Members Id 7 and PriceBid 1.5 give {"Id":7,"PriceBid":1.5},
        // and no members give {}.
        text += (text.size() > 1 ? "," : "") + ('"' + key + "\":") + value;
    }
    return text + '}';
}

// The members with the value of one key replaced, or the key left out when value is null.
Members withValue(Members members, const QByteArray& key, const char* value)
{
    // The member is changed in place, so the order of the others stays as it was. Only the first
    // member with the key is touched.
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == key) {
            if (value) {
                it->second = value;
            } else {
                // Erasing makes the iterator unusable, so the function has to return right after
                // it and must not go round the loop again.
                members.erase(it);
            }
            return members;
        }
    }
    // A key the object does not have yet is appended, which is how an edit can try an optional
    // member missing from the valid table, such as LastTraded on the warrant. Leaving out a key
    // that is not there changes nothing.
    if (value) {
        members.emplace_back(key, value);
    }
    return members;
}

// Every ASCII letter of the keys and of the texts written as a \u escape: the same values.
QByteArray escapedText(const Members& members)
{
    const auto escaped = [](const QByteArray& text) {
        QByteArray out;
        for (const char c : text) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                out += "\\u00" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
            } else {
                out += c;
            }
        }
        return out;
    };
    Members escapedMembers;
    for (const auto& [key, value] : members) {
        // Only values that are texts are escaped. Numbers, true, false and null have no escaped
        // spelling in JSON, and a list value such as the chart's Data is left whole, its inner
        // keys included.
        escapedMembers.emplace_back(escaped(key), value.startsWith('"') ? escaped(value) : value);
    }
    return objectText(escapedMembers);
}

// Repeats the opening and closing parts depth times around the core: depth 2 with "[", "1" and "]"
// gives [[1]]. For objects the opening part carries a key, so each level is the value of the one
// outside it.
QByteArray nested(int depth, const QByteArray& open, const QByteArray& core, const QByteArray& close)
{
    return open.repeated(depth) + core + close.repeated(depth);
}

// How a body reads: the records, or the error's text.
template<typename Target>
struct Outcome {
    // A success has a value and an empty error, a failure has no value and the error's text.
    std::optional<Target> value;
    QString error;

    // Compares both fields, so two readings that fail for different reasons, or at different
    // offsets, are unequal. The record types need an equality operator for this.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Lets a failed comparison print something readable. The records themselves are not printed, so
// two differing successes both show as "records", and the traces around the check have to tell
// which body was read.
template<typename Target>
std::ostream& operator<<(std::ostream& out, const Outcome<Target>& outcome)
{
    return out << (outcome.value ? "records" : qPrintable(QStringLiteral("error: ") + outcome.error));
}

// What is expected of a body beyond reading as Qt's document reads it.
enum class Reads {
    records,   // the valid records
    asNoJson,  // as an empty list (nothing in it, or a bare value: no object or list at the top)
    notJson,   // the parser's error (not JSON)
    corrupted, // a text without a UTF-8 form
    // Not JSON for a raw control character (U+0000 to U+001F) in a text, which Qt's document takes
    // as it stands: an illegal value at the first one.
    rawControl,
};

// The offset of the first control character of a text (for bodies that have one only in a text).
qsizetype firstControl(const QByteArray& text)
{
    // The cast is needed where char is signed: a byte of a UTF-8 sequence, such as 0xC3, would be
    // negative there and count as below 0x20.
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (static_cast<unsigned char>(text.at(index)) < 0x20) {
            return index;
        }
    }
    return -1;
}

// The fixture owns everything a reading touches: a temporary folder, the settings, the capturing
// log sink and the mapper. The readings of one test run one after another on this state, since
// logged takes what the sink holds to belong to the reading it has just run.
class ReplyBodyOutcomesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log file and the settings file both lie in this folder, so without it the test stops
        // here.
        ASSERT_TRUE(folder_.isValid());
        // The logger is handed a pointer to a member of the fixture, so TearDown has to configure
        // it again before the fixture is destroyed. The sink is shared, which lets the test read
        // what the logger wrote to it.
        Logger::configure({ folder_.filePath(QStringLiteral("log.txt")), systemLog_, {}, &defaults_ });
        Logger::flush();
    }

    void TearDown() override
    {
        // Back to the standard logger, which keeps nothing of this test's.
        Logger::configure(Logger::Configuration {});
    }

    // The body as the reply mapping reads it.
    template<typename Target>
    Outcome<Target> replyOutcome(const QByteArray& body)
    {
        // The mapping's own error says only that the mapping failed. What went wrong, and where,
        // is in the logged line, so the outcome is taken from there.
        return logged<Target>([&] { return ReplyMapping::mapReply<Target>(JsonReply(body), mapper_); });
    }

    // The body read by Qt's JSON document, then decoded: a body with nothing in it and a bare
    // value (a number, a text, null) read as an empty list, a body Qt refuses fails with its error.
    template<typename Target>
    Outcome<Target> qtOutcome(const QByteArray& body)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        // An empty list is the starting value, and it stays for a blank body or a bare value. For
        // "42" neither branch for an object or a list applies and isBareValue holds, so the empty
        // list is what gets decoded.
        QJsonValue value = QJsonArray();
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            value = document.object();
        } else if (error.error == QJsonParseError::NoError && document.isArray()) {
            value = document.array();
        } else if (!isBlank(body) && !isBareValue(body)) {
            // Reports the error of the first parse, with its offset in the body itself. The parse
            // inside isBareValue has a bracket in front, so its offsets would be one too high.
            return notJson<Target>(error);
        }
        // Goes through the same logging helper as the reply path, so both failures are cut from a
        // log line in the same way and can be compared as texts.
        return logged<Target>([&] { return mapper_.map<Target>(value); });
    }

    static bool isBlank(const QByteArray& body)
    {
        // Holds for an empty body too, as there is no character to object to. Only JSON's four
        // whitespace characters count, so a body with a form feed is not blank.
        return std::all_of(body.begin(), body.end(), [](char c) { return QByteArrayView(" \t\r\n").contains(c); });
    }
    // Asks the question by wrapping the body in brackets, since the document takes only an object
    // or a list at the top. "42" becomes [42] with one element and passes, a blank body becomes an
    // empty list, and "1,2" would give two elements, so neither of those passes.
    static bool isBareValue(const QByteArray& body)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
        return error.error == QJsonParseError::NoError && document.array().size() == 1;
    }

    // The logged failure of a body that is no JSON.
    template<typename Target>
    static Outcome<Target> notJson(const QJsonParseError& error)
    {
        // Spells out the line the reply mapping is expected to log for a body that does not parse,
        // word for word. A change to the wording or order of that log line has to be made here as
        // well, and in the text versions below, which lack the "Mapping to" part.
        return { std::nullopt,
                 QStringLiteral("Mapping to ") + JsonForm<Target>::typeName()
                     + QStringLiteral(" throw: dataCorrupted: The given data was not valid JSON: ")
                     + error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset) };
    }

    // The text path: a failure is the decoder's own error, its text the logged line's.
    template<typename Target>
    Outcome<Target> textOutcome(const QByteArray& text)
    {
        // Bytes that are not valid UTF-8 would be replaced in the conversion to QString and the
        // test would then read another text, so callers pass only valid UTF-8.
        Mapped<Target> mapped = mapper_.mapJsonString<Target>(QString::fromUtf8(text));
        if (mapped) {
            return { std::move(mapped).value(), QString() };
        }
        // The text path differs from the reply path here: a reply fails with the general mapping
        // error, while a text's failure carries no error constant and describes itself.
        EXPECT_FALSE(mapped.error().errorConstant().has_value());
        return { std::nullopt, mapped.error().localizedDescription() };
    }

    // The text path held to Qt's document: a text Qt refuses is the parser's error.
    template<typename Target>
    Outcome<Target> qtTextOutcome(const QByteArray& text)
    {
        QJsonParseError error;
        // Parsed only for its error. The document is dropped, because the reading proper is left
        // to qtOutcome.
        QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError) {
            return { std::nullopt,
                     QStringLiteral("dataCorrupted: The given data was not valid JSON: ") + error.errorString()
                         + QStringLiteral(" at offset ") + QString::number(error.offset) };
        }
        // The text is known to parse at this point, so a failure from here on comes from a text
        // without a UTF-8 form or from decoding the record.
        Outcome<Target> outcome = qtOutcome<Target>(text);
        // Successes and texts without a UTF-8 form can be taken over from the logged outcome once
        // the log's prefix is gone. On a success the error is empty and the removal does nothing.
        if (outcome.value || outcome.error.contains(QStringLiteral("without a UTF-8 form"))) {
            outcome.error.remove(QStringLiteral("Mapping to ") + JsonForm<Target>::typeName()
                                 + QStringLiteral(" throw: "));
            return outcome;
        }
        // The decoder's own text (the log may hide parts of it).
        const QJsonDocument document = QJsonDocument::fromJson(text);
        // The branches are wrapped so that both have the type QJsonValue. The decode that follows
        // repeats the one that has just failed, which is why its error can be taken without asking
        // first.
        const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        return { std::nullopt, JsonForm<Target>::decode(value, mapper_.decoder()).error().description() };
    }

    // The body read both ways as Qt reads it, and as expected.
    template<typename Target>
    void expectRead(const QByteArray& body, Reads expected, const std::optional<Target>& records)
    {
        // The trace is cut to 300 bytes because the deeply nested bodies run to many thousands.
        SCOPED_TRACE(body.left(300).constData());
        const bool rawControl = expected == Reads::rawControl;
        // Qt accepts a raw control character, so its reading cannot serve as the reference for
        // those bodies and the error is put together by hand. In {"Extra":"a, followed by a tab,
        // the tab is the byte at offset 11, and that is the offset the reply's error must name.
        QJsonParseError illegal;
        illegal.error = QJsonParseError::IllegalValue;
        illegal.offset = int(firstControl(body));
        const Outcome<Target> reference = rawControl ? notJson<Target>(illegal) : qtOutcome<Target>(body);
        EXPECT_EQ(replyOutcome<Target>(body), reference);
        switch (expected) {
        // Records may be absent here, and then the case means something else: the body is valid
        // JSON, but its decoding is expected to fail. Only the missing value is checked in that
        // case; which error it is comes from the comparison with Qt's reading above.
        case Reads::records: EXPECT_EQ(reference.value, records); break;
        // The records argument plays no part here. The body must end exactly as an empty one does,
        // whatever that outcome is for the target type.
        case Reads::asNoJson: EXPECT_EQ(reference, qtOutcome<Target>(QByteArray())); break;
        case Reads::notJson:
        case Reads::rawControl:
            EXPECT_TRUE(reference.error.contains(QStringLiteral("not valid JSON"))) << reference.error.toStdString();
            break;
        case Reads::corrupted:
            // The records argument is ignored here as well: what counts is that the failure names
            // the broken text and not some mismatch of types.
            EXPECT_TRUE(reference.error.contains(QStringLiteral("without a UTF-8 form")))
                << reference.error.toStdString();
            break;
        }
        // Texts that open a JSON object or list (a text is valid UTF-8 without a NUL character).
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work when the result is turned into a QString, so hasError can only
        // be asked after this line.
        const QString text = utf8(body);
        qsizetype first = 0;
        while (first < body.size() && QByteArrayView(" \t\r\n").contains(body.at(first))) {
            ++first;
        }
        // Zero stands for a body with nothing but whitespace, which then skips the text path. A
        // body led by a byte-order mark skips it too, since the mark is not whitespace and its
        // first byte opens neither an object nor a list.
        const char opening = first < body.size() ? body.at(first) : 0;
        if (!utf8.hasError() && !body.contains('\0') && (opening == '{' || opening == '[')) {
            if (rawControl) {
                const QString error = QStringLiteral("dataCorrupted: The given data was not valid JSON: ")
                    + illegal.errorString() + QStringLiteral(" at offset ") + QString::number(firstControl(body));
                // The text path must refuse the control character at the same offset as the reply
                // path, only without the "Mapping to" part that belongs to the log.
                EXPECT_EQ(textOutcome<Target>(text.toUtf8()), (Outcome<Target> { std::nullopt, error }));
            } else {
                EXPECT_EQ(textOutcome<Target>(text.toUtf8()), qtTextOutcome<Target>(body));
            }
        }
    }

    // A table of edits to a valid object, each read both ways; an empty error fragment means the
    // record decodes.
    struct Edit {
        // A key the valid object lacks is added at its end.
        const char* key;
        const char* value; // JSON text; null leaves the key out
        // Never null: an expected success is the empty string, which expectEdits tells by its
        // first character. A fragment is enough because the whole error text is already compared
        // with Qt's reading.
        const char* error; // a fragment of the logged error, or "" when the record decodes
    };

    // Each edited body is read four ways, and the two comparisons come before the check of the
    // expected result. That check looks at Qt's reading alone, since the comparisons already tie
    // the others to it.
    template<typename Record>
    void expectEdits(const Members& valid, std::initializer_list<Edit> edits)
    {
        for (const Edit& edit : edits) {
            const QByteArray body = objectText(withValue(valid, edit.key, edit.value));
            SCOPED_TRACE(body.constData());
            const Outcome<Record> reference = qtOutcome<Record>(body);
            EXPECT_EQ(replyOutcome<Record>(body), reference);
            EXPECT_EQ(textOutcome<Record>(body), qtTextOutcome<Record>(body));
            if (*edit.error == 0) {
                // Says only that the record decodes, not what the edited member became. A lenient
                // member that came out absent passes as well, and its value is covered by the
                // comparison with Qt's reading.
                EXPECT_TRUE(reference.value.has_value()) << reference.error.toStdString();
            } else {
                EXPECT_TRUE(reference.error.contains(QString::fromUtf8(edit.error))) << reference.error.toStdString();
            }
        }
    }

    // The JSON-level cases every record type goes through, from one valid object of the type.
    template<typename Record>
    void expectJsonCases(const Members& valid)
    {
        // The tables passed in must suit the rewriting done below. A text value with a quote
        // followed by a colon would be split by the whitespace case, and one with a backslash
        // escape would be broken by the escaped case.
        SCOPED_TRACE(Record::typeName);
        const QByteArray object = objectText(valid);
        const Outcome<Record> one = qtOutcome<Record>(object);
        // Stops the type here if its own valid object does not decode, because every case below
        // needs the record it gives.
        ASSERT_TRUE(one.value.has_value()) << one.error.toStdString();
        const Record& record = *one.value;
        const std::vector<Record> two { record, record };
        const QByteArray firstKey = '"' + valid.front().first + '"';
        // The object without its braces, for instance "Id":7 from {"Id":7}, so that a case can put
        // members of its own in front and close the brace again. The real members come last, which
        // is why they win over an earlier member with the same key.
        const QByteArray inner = object.mid(1, object.size() - 2);

        // Each body says how it reads alone. The least obvious cases are tiny numbers. The
        // smallest double is about 4.94e-324 and half of it lies between 2.4703282292062327e-324
        // and 2.4703282292062328e-324: the larger rounds up to that double and reads, the smaller
        // rounds to zero and is refused. A number written as zero, such as -0e-999, is fine, so a
        // parser has to look at the digits and not only at the result.
        const struct {
            QByteArray body;
            Reads reads;
            // How a list of two such objects reads, when not as one does.
            std::optional<Reads> inList = std::nullopt;
        } cases[] = {
            { object, Reads::records },
            { " \t\r\n" + object + "\n", Reads::records },
            { QByteArray(object).replace(",\"", " ,\n\t\"").replace("\":", "\"\r: "), Reads::records },
            { escapedText(valid), Reads::records },
            // A key given twice keeps its last value.
            { "{" + firstKey + ":{\"x\":[1,{}]}," + inner + "}", Reads::records },
            { "{" + firstKey + ":null," + inner + "}", Reads::records },
            // Members the record does not read, of every kind.
            { "{\"Extra\":{\"a\":[1,{\"b\":null}],\"c\":\"\\u00e9\\ud83d\\ude00\\\"\\\\\\/\\b\\f\\n\\r\\t\"},"
              "\"More\":[true,false,null,-0,-0.0,0.0,1E2,1e-2,2.5e+3,4.9e-324,1.7976931348623157e308],"
              "\"Big\":[9223372036854775807,-9223372036854775808,9223372036854775808,18446744073709551615,"
              "18446744073709551616,123456789012345678901234567890,-123456789012345678901234567890],"
              "\"\":\"\",\"\\u0000\":\"\\u0000\",\"Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x98\x80\":\"\xEF\xBF\xBF\","
                  + inner + "}",
              Reads::records },
            { "{\"Deep\":" + nested(500, "[", "{}", "]") + "," + inner + "}", Reads::records },
            { "{\"Deep\":" + nested(500, "{\"a\":", "1", "}") + "," + inner + "}", Reads::records },
            // Around the parsers' nesting limits, and far beyond them.
            { "{\"Deep\":" + nested(1022, "[", "1", "]") + "," + inner + "}", Reads::records },
            { "{\"Deep\":" + nested(1023, "[", "1", "]") + "," + inner + "}", Reads::records, Reads::notJson },
            { "{\"Deep\":" + nested(1024, "[", "1", "]") + "," + inner + "}", Reads::notJson },
            { "{\"Deep\":" + nested(1023, "{\"a\":", "1", "}") + "," + inner + "}", Reads::records, Reads::notJson },
            { "{\"Deep\":" + nested(1024, "{\"a\":", "1", "}") + "," + inner + "}", Reads::notJson },
            { "{\"Deep\":" + nested(5000, "[", "1", "]") + "," + inner + "}", Reads::notJson },
            { nested(5000, "[", "", "]"), Reads::notJson },
            // Qt's document takes a byte-order mark as it stands.
            { "\xEF\xBB\xBF" + object, Reads::records },
            // ... and raw control characters in texts, which are no JSON.
            { "{\"Extra\":\"a\tb\x01\x1f\"," + inner + "}", Reads::rawControl },
            { "{\"Extra\":\"a\nb\"," + inner + "}", Reads::rawControl },
            { "{\"Ex\ttra\":1," + inner + "}", Reads::rawControl },
            { "{\"Extra\":\"a" + QByteArray(1, '\0') + "b\"," + inner + "}", Reads::rawControl },
            // ... and numbers without a digit on one side of the point, and unknown escapes.
            { "{\"Extra\":[1.,.5,-.5]," + inner + "}", Reads::records },
            { "{\"Extra\":\"\\x41\\a\\'\"," + inner + "}", Reads::records },
            // Texts without a UTF-8 form, wherever they are.
            { "{\"Extra\":\"\\ud800\"," + inner + "}", Reads::corrupted },
            { "{\"Extra\":\"\\udc00\"," + inner + "}", Reads::corrupted },
            { "{\"Extra\":\"\\ude00\\ud83d\"," + inner + "}", Reads::corrupted },
            { "{\"Extra\":\"\\ud83d\\u0041\"," + inner + "}", Reads::corrupted },
            { "{\"Extra\":[\"\\ud83d\"]," + inner + "}", Reads::corrupted },
            { "{\"\\udbff\":1," + inner + "}", Reads::corrupted },
            // Not JSON, or not an object or a list at the top.
            { QByteArray(), Reads::asNoJson },
            { " \n", Reads::asNoJson },
            { "null", Reads::asNoJson },
            { "42", Reads::asNoJson },
            { "\"text\"", Reads::asNoJson },
            { "true", Reads::asNoJson },
            { object.chopped(1), Reads::notJson },
            { object.chopped(1) + ",}", Reads::notJson },
            { object + "x", Reads::notJson },
            { object + object, Reads::notJson },
            { object + ",", Reads::notJson },
            { "\f" + object, Reads::notJson },
            { object + QByteArray(1, '\0'), Reads::notJson },
            { "{\"Extra\":NaN," + inner + "}", Reads::notJson },
            { "{\"Extra\":-Infinity," + inner + "}", Reads::notJson },
            { "{\"Extra\":nan," + inner + "}", Reads::notJson },
            { "{\"Extra\":1e400," + inner + "}", Reads::notJson },
            { "{\"Extra\":-1e400," + inner + "}", Reads::notJson },
            { "{\"Extra\":1e-400," + inner + "}", Reads::notJson },
            // A number too small to hold beside numbers that read as zero; zeros alone, and the
            // same digits in strings, read.
            { "{\"Extra\":[0.0,-0e-999,1e-400]," + inner + "}", Reads::notJson },
            { "{\"Extra\":[0.0,\"\\\\\",0." + QByteArray(400, '0') + "1]," + inner + "}", Reads::notJson },
            { "{\"Extra\":[2.4703282292062328e-324,0.0,2.4703282292062327e-324]," + inner + "}", Reads::notJson },
            { "{\"Extra\":[0.0,-0e-999,0.000e5,2.4703282292062328e-324,\"1e-400\",\"\\\"1e-400\",\"a\"]," + inner + "}",
              Reads::records },
            { "{\"Extra\":+1," + inner + "}", Reads::notJson },
            { "{\"Extra\":01," + inner + "}", Reads::notJson },
            { "{\"Extra\":0x10," + inner + "}", Reads::notJson },
            { "{\"Extra\":\"\\u12\"," + inner + "}", Reads::notJson },
            { "{\"Extra\":\"Z\xFCrich\"," + inner + "}", Reads::notJson },
            { "{\"Extra\":\"\xED\xA0\x80\"," + inner + "}", Reads::notJson },
            { "{\"Extra\":\"\xC0\xAF\"," + inner + "}", Reads::notJson },
            { "{\"Extra\":'x'," + inner + "}", Reads::notJson },
            { "{Extra:1," + inner + "}", Reads::notJson },
            { "{\"Extra\":tru," + inner + "}", Reads::notJson },
            { "{\"Extra\":[1,]," + inner + "}", Reads::notJson },
            { "{\"Extra\" 1," + inner + "}", Reads::notJson },
            { "{\"Extra\":/*c*/1," + inner + "}", Reads::notJson },
        };
        for (const auto& c : cases) {
            expectRead<Record>(c.body, c.reads, record);
            // An optional record goes through the same bodies, since a target that may be absent
            // must not turn a failure into an absent record.
            expectRead<std::optional<Record>>(c.body, c.reads, record);
            // Bodies that start otherwise would change their meaning inside brackets: a bare 42
            // would become an element of a valid list, and a byte-order mark would no longer stand
            // at the start.
            if (!c.body.startsWith('{')) {
                continue;
            }
            const QByteArray list = '[' + c.body + ',' + c.body + ']';
            // The brackets add one level of nesting, which is why some cases read differently
            // here. 1022 lists inside the object make 1023 levels alone and 1024 in this list, and
            // both read. With 1023 lists the object alone is at 1024 and still reads, but the list
            // brings it to 1025 and it is refused.
            expectRead<std::vector<Record>>(list, c.inList.value_or(c.reads), two);
        }
        expectRead<std::vector<Record>>("[]", Reads::records, std::vector<Record>());
        // One element that is no object fails the whole list. It is not skipped and no shorter
        // list is returned.
        expectRead<std::vector<Record>>("[" + object + ",[]]", Reads::records, std::nullopt);
        // Lists that start with something other than an object (which a list of records reads
        // without its whole tree), in forms both parsers or only Qt's read, and not JSON.
        for (const QByteArray first : { "0", " -1.5e3 ", "\"x\"", "null", "true", "[]", "1.", "\"\\ud800\"" }) {
            // Whatever the first element is, no records may come out, even though a valid object
            // follows. The check here is only that there are none; which error is given is settled
            // by the comparison with Qt's reading.
            expectRead<std::vector<Record>>("[" + first + "," + object + "]", Reads::records, std::nullopt);
        }
        // The 0 alone would already fail the list, yet the error must be the one about the text at
        // the far end. A reader may therefore not stop at the first unsuitable element.
        expectRead<std::vector<Record>>("[0," + object + ",\"\\ud800\"]", Reads::corrupted, std::nullopt);
        // The closing bracket is missing. Being no JSON at all has to win over the mismatch at the
        // first element, so here too the reading must go on to the end.
        expectRead<std::vector<Record>>("[0," + object, Reads::notJson, std::nullopt);
        expectRead<std::vector<Record>>("\xEF\xBB\xBF[0]", Reads::records, std::nullopt);
        // A null at the top is treated as a body with nothing in it, so the outcome must be the
        // one an empty body gives for an optional record.
        expectRead<std::optional<Record>>("null", Reads::asNoJson, std::nullopt);
    }

    // Declared before the settings because their path is built from it. Members are destroyed in
    // reverse order, so the folder also outlives the settings file's owner.
    QTemporaryDir folder_;
    UserDefaults defaults_ { folder_.filePath(QStringLiteral("defaults.json")) };
    std::shared_ptr<CapturingSystemLogSink> systemLog_ = std::make_shared<CapturingSystemLogSink>();
    // One mapper serves all the paths, so a difference between outcomes cannot come from different
    // decoder settings. Dates in the tables are seconds since 1970.
    NativeJSONMapper mapper_ { JSONDecoder::secondsSince1970() };

private:
    // Runs one reading and turns its result into an Outcome, with the log as the source of the
    // error text. It also holds the reading to a rule: a success logs nothing, and a failure logs
    // exactly one entry.
    template<typename Target, typename Map>
    Outcome<Target> logged(Map map)
    {
        // Flushed before clearing, so that an entry still on its way from an earlier reading is
        // not counted as this one's.
        Logger::flush();
        systemLog_->clear();
        Mapped<Target> mapped = map();
        // The entries are looked at only after this flush, as the line of a failure need not have
        // reached the sink when the mapping returns.
        Logger::flush();
        const QStringList entries = systemLog_->entries();
        if (mapped) {
            EXPECT_TRUE(entries.isEmpty()) << entries.join(QLatin1Char('\n')).toStdString();
            return { std::move(mapped).value(), QString() };
        }
        EXPECT_TRUE(mapped.error().is(K::ErrorsConstant::mappingError));
        EXPECT_EQ(entries.size(), 1);
        // The entry without its time stamp and origin.
        const QString entry = entries.value(0);
        // Two readings of one body are logged at different moments and may come from different
        // places, so the entry is compared only from "Mapping to" on. If nothing was logged, the
        // entry is an empty string and the count above reports it.
        return { std::nullopt, entry.mid(entry.indexOf(QStringLiteral("Mapping to "))).trimmed() };
    }
};

// The values are JSON texts, hence the raw strings: R"("H")" is the text H with its JSON quotes.
// The first member has a second role, as expectJsonCases repeats its key ahead of the valid one to
// test duplicates.
const Members news { { "Id", "42" },           { "Headline", R"("H")" },
                     { "NewsText", R"("T")" }, { "PublishDate", "1700000000" },
                     { "WasRead", "true" },    { "ChannelId", "3" } };

// Serves both the underlying and the fund, so it must stay valid for the two types.
const Members share { { "Id", "12" },          { "Title", R"("A")" },        { "PriceAsk", "10" },
                      { "PriceBid", "9.5" },   { "PriceChangePct", "-0.4" }, { "Valor", R"("123")" },
                      { "Ticker", R"("ABC")" } };

// Leaves LastTraded out on purpose of the edits: a test below adds it as an extra member.
const Members warrant { { "Id", "7" }, { "PriceBid", "1.5" }, { "PriceAsk", "1.6" }, { "PriceChangePct", "0" } };

// Read as a currency pair and as a precious metal, so a change has to suit both.
const Members pair { { "Id", "12" },
                     { "Title", R"("EUR/CHF")" },
                     { "PriceDateTime", "1700000000" },
                     { "PriceChangePct", "0.1" },
                     { "LastTraded", "43123.456" },
                     { "Precision", "4" } };

const Members profile { { "IsNotificationForAlertsEnable", "true" },
                        { "IsNotificationForNewsEnable", "false" },
                        { "TraderPhoneNumber", R"("+41 44 000 00 00")" },
                        { "IsNotificationForOnlyFXNewsEnable", "false" },
                        { "IsNotificationForOnlyFundNewsEnable", "true" } };

const Members chartItem { { "X", "1700000000000" }, { "Y", "1.5" } };

// A type needs just one valid object to get the whole set of JSON cases, on its own, as an
// optional and in lists. A new record type joins with one more call here, and its table must hold
// at least the members its decoder requires.
TEST_F(ReplyBodyOutcomesTest, EveryRecordTypeReadsEveryJsonFormAsQtsDocumentDoes)
{
    expectJsonCases<NewsDomainModel>(news);
    expectJsonCases<PromotionDomainModel>({ { "Title", R"("T")" },
                                            { "Description", R"("D")" },
                                            { "Link", R"("https://example.invalid/p")" },
                                            { "LastModifiedDate", "1700000000" },
                                            { "ImageUrl", R"("https://example.invalid/i.png")" },
                                            { "FormattedDescription", R"("<b>D</b>")" },
                                            { "ShowButton", "false" },
                                            { "ButtonText", R"("Go")" } });
    expectJsonCases<ProductAlertDomainModel>(
        { { "ProductId", "7" }, { "ProductName", R"("SMI")" }, { "ProductType", "1" } });
    expectJsonCases<NotificationDomainModel>({ { "ProductId", R"("812")" }, { "ProductTypeId", R"("3")" } });
    expectJsonCases<SetAlertDomainModel>(
        { { "Id", "12" }, { "ProductId", "345" }, { "Criterion", R"("Price")" }, { "Value", "1.5" } });
    expectJsonCases<TitleDomainModel>({ { "Title", R"("T")" }, { "ZurichDateTime", "1700000000.5" } });
    expectJsonCases<CandlestickDomainModel>({ { "ProductId", "42" },
                                              { "Title", R"("ABB")" },
                                              { "LastTraded", "30.5" },
                                              { "Low", "29" },
                                              { "High", "31" },
                                              { "Open", "30" },
                                              { "Last", "30.5" },
                                              { "Increasing", "false" },
                                              { "PriceChangePct", "0.01" },
                                              { "PriceCurrency", R"("CHF")" } });
    expectJsonCases<ChartItemDomainModel>(chartItem);
    // The one table here with objects inside a member. The whitespace case reaches into them,
    // because it rewrites every quote followed by a colon, wherever it stands.
    expectJsonCases<ChartDataDomainModel>(
        { { "Data", R"([{"X": 1, "Y": 2.5}, {"X": 2, "Y": -1}])" }, { "XAxisInterval", "60" }, { "Precision", "2" } });
    expectJsonCases<UnderlyingDomainModel>(share);
    expectJsonCases<FundDomainModel>(share);
    expectJsonCases<IndexDomainModel>({ { "Id", "5" },
                                        { "Valor", R"("998089")" },
                                        { "Title", R"("SMI")" },
                                        { "PriceChangePct", "0.3" },
                                        { "LastTraded", "11000.5" },
                                        { "PriceDateTime", "1700000000" },
                                        { "HasDetails", "true" } });
    // Both crypto types are read from the same object, so the table covers the members of the two.
    const Members crypto { { "Id", "3" },
                           { "Name", R"("BTC Bitcoin")" },
                           { "PriceDateTime", "1700000000" },
                           { "PriceChangePct", "0.5" },
                           { "LastTraded", "150000.01" },
                           { "Precision", "2" },
                           { "Open", "1" },
                           { "MaxLastTraded", "2" },
                           { "MinLastTraded", "3" },
                           { "PriceSettled", "4" },
                           { "NotificationReceived", "false" },
                           { "IsInWatchList", "true" },
                           { "YTDPerformance", "8" },
                           { "AveragePriceFor50days", "5" },
                           { "AveragePriceFor100days", "6" },
                           { "AveragePriceFor200days", "7" } };
    expectJsonCases<CryptoDTO>(crypto);
    expectJsonCases<CryptoDetailsDTO>(crypto);
    expectJsonCases<CurrencyPairDomainModel>(pair);
    expectJsonCases<PreciousMetalDomainModel>(pair);
    expectJsonCases<ProductListItemDomainModel>({ { "Id", "17" },
                                                  { "Valor", R"("1")" },
                                                  { "ISIN", R"("CH1")" },
                                                  { "Ticker", R"("T")" },
                                                  { "Title", R"("X")" } });
    expectJsonCases<UserProfileDomainModel>(profile);
    expectJsonCases<FilterDomainModel>({ { "ContractOption", R"("Call")" },
                                         { "StrikePriceMin", "100" },
                                         { "StrikePriceMax", "250.5" },
                                         { "MaturityStartDate", "1700000000" },
                                         { "TopOnly", "false" },
                                         { "Categories", "[3, 1]" } });
    expectJsonCases<MiniFuturesFilterDomainModel>({ { "ContractOption", R"("Long")" }, { "TopOnly", "true" } });
    expectJsonCases<FilterRangesDomainModel>({ { "MaturityStartDate", "1700000000" },
                                               { "StrikePriceMax", "120.5" },
                                               { "ProductTitle", R"("ABB")" },
                                               { "WarrantsExist", "false" } });
    expectJsonCases<MiniFuturesFilterRangesDomainModel>(
        { { "MiniFutureExist", "true" }, { "IsOpenEnd", "false" }, { "DistanceToStrikeMin", "-1" } });
    expectJsonCases<MiniFutureDomainModel>(
        { { "Id", "9" }, { "Title", R"("MINI")" }, { "PriceBid", "2.5" }, { "PriceAsk", "2.6" } });
    expectJsonCases<WarrantDomainModel>(warrant);
}

// Integers are tried at the edges of their range and in spellings that look like fractions. What
// counts is the value, not the spelling: 17.0 and 1e2 are whole numbers and read, while 1.5 does
// not.
TEST_F(ReplyBodyOutcomesTest, IdentifiersAndIntegersReadAsQtReadsThem)
{
    // One table for three record types, all of which have to treat Id alike. 9223372036854775807
    // is 2^63 - 1 and the largest that fits; one more fails. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so a reading that went through a double would give 9007199254740992 and
    // differ from Qt's.
    const std::initializer_list<Edit> identifiers = {
        { "Id", "9223372036854775807", "" },
        { "Id", "-9223372036854775808", "" },
        { "Id", "9223372036854775808", "typeMismatch at \"Id\"" },
        { "Id", "-9223372036854775809", "" }, // read as a double: -2^63
        { "Id", "18446744073709551615", "typeMismatch at \"Id\"" },
        { "Id", "18446744073709551616", "typeMismatch at \"Id\"" },
        { "Id", "123456789012345678901234567890", "typeMismatch at \"Id\"" },
        { "Id", "9007199254740993", "" },
        { "Id", "17.0", "" },
        { "Id", "1e2", "" },
        { "Id", "1E+2", "" },
        { "Id", "-0", "" },
        { "Id", "-0.0", "" },
        { "Id", "0.0", "" },
        { "Id", "1.5", "typeMismatch at \"Id\"" },
        { "Id", "1e20", "typeMismatch at \"Id\"" },
        { "Id", "4.9e-324", "typeMismatch at \"Id\"" },
        { "Id", "\"12\"", "typeMismatch at \"Id\"" },
        { "Id", "true", "typeMismatch at \"Id\"" },
        { "Id", "[]", "typeMismatch at \"Id\"" },
        { "Id", "{}", "typeMismatch at \"Id\"" },
        { "Id", "null", "valueNotFound at \"Id\"" },
        { "Id", nullptr, "keyNotFound at \"Id\"" },
    };
    expectEdits<NewsDomainModel>(news, identifiers);
    expectEdits<WarrantDomainModel>(warrant, identifiers);
    // Id is the only member given, so these edits also show that the record decodes without its
    // others. Leaving Id out makes the body {}.
    expectEdits<ProductListItemDomainModel>({ { "Id", "17" } }, identifiers);
    // X takes no negative numbers but reaches further up than Id: 2^63 reads here and fails there.
    // -0 counts as zero and passes, while -1 does not.
    expectEdits<ChartItemDomainModel>(
        chartItem,
        {
            { "X", "0", "" },
            { "X", "-0", "" },
            { "X", "18446744073709551615", "typeMismatch at \"X\"" }, // read as a double: 2^64
            { "X", "9223372036854775808", "" },
            { "X", "18446744073709551616", "typeMismatch at \"X\"" },
            { "X", "-1", "typeMismatch at \"X\"" },
            { "X", "1.5", "typeMismatch at \"X\"" },
            { "X", "2e3", "" },
            { "X", "1e30", "typeMismatch at \"X\"" },
        });
    // Lenient integers are absent when they do not fit.
    expectEdits<NewsDomainModel>(news,
                                 {
                                     { "ChannelId", "9223372036854775808", "" },
                                     { "ChannelId", "1.5", "" },
                                     { "ChannelId", "\"3\"", "" },
                                 });
}

// For prices the danger lies in rounding, for dates in the range. A price is compared as the
// double it becomes, so each spelling must round exactly as Qt rounds it.
TEST_F(ReplyBodyOutcomesTest, NumbersAndDatesReadAsQtReadsThem)
{
    // Covers the largest and smallest doubles, integers beyond 64 bits and long fractions. The
    // number 1.00000000000000011102230246251565404 lies a hair below the middle between 1 and the
    // next double, so a parser that drops its last digits could round it the wrong way. A text in
    // PriceBid fails the record, whereas one in LastTraded does not.
    expectEdits<WarrantDomainModel>(warrant,
                                    {
                                        { "PriceBid", "0.1", "" },
                                        { "PriceBid", "-0.0", "" },
                                        { "PriceBid", "1.7976931348623157e308", "" },
                                        { "PriceBid", "4.9e-324", "" },
                                        { "PriceBid", "2.2250738585072014e-308", "" },
                                        { "PriceBid", "1e-310", "" },
                                        { "PriceBid", "123456789012345678901234567890", "" },
                                        { "PriceBid", "18446744073709551615", "" },
                                        { "PriceBid", "-9223372036854775809", "" },
                                        { "PriceBid", "0.30000000000000004", "" },
                                        { "PriceBid", "1.00000000000000011102230246251565404", "" },
                                        { "PriceBid", "\"1.5\"", "typeMismatch at \"PriceBid\"" },
                                        { "PriceBid", "\"NaN\"", "typeMismatch at \"PriceBid\"" },
                                        { "PriceBid", "false", "typeMismatch at \"PriceBid\"" },
                                        { "PriceBid", "null", "valueNotFound at \"PriceBid\"" },
                                        { "LastTraded", "\"Infinity\"", "" },
                                        { "LastTraded", "1e308", "" },
                                    });
    // Fractions and times before 1970 are allowed. 253402300799 is the last second of the year
    // 9999 and still reads, but seconds too large for a date, such as 1e300, fail as a mismatch of
    // type and not as a wrong date.
    expectEdits<NewsDomainModel>(news,
                                 {
                                     { "PublishDate", "0", "" },
                                     { "PublishDate", "-1.5", "" },
                                     { "PublishDate", "1700000000.123456", "" },
                                     { "PublishDate", "253402300799", "" },
                                     { "PublishDate", "1e300", "typeMismatch at \"PublishDate\"" },
                                     { "PublishDate", "-1e300", "typeMismatch at \"PublishDate\"" },
                                     { "PublishDate", "9223372036854775807", "typeMismatch at \"PublishDate\"" },
                                     { "PublishDate", "\"1700000000\"", "typeMismatch at \"PublishDate\"" },
                                     { "PublishDate", "null", "valueNotFound at \"PublishDate\"" },
                                 });
}

// Strict members fail the record and lenient ones let it pass, and the tables show which is which.
// An error inside a nested list names its place counting from zero, so Data[1].Y is the Y of the
// second element.
TEST_F(ReplyBodyOutcomesTest, TextsAndFlagsReadAsQtReadsThem)
{
    // Two escapes that form a surrogate pair make one character, but a lone half, or a pair in the
    // wrong order, has no UTF-8 form and fails. Headline must be a text, while NewsText and
    // WasRead accept a value of the wrong type without failing the record.
    expectEdits<NewsDomainModel>(news,
                                 {
                                     { "Headline", R"("Z\u00fcrich \u20AC")", "" },
                                     { "Headline", R"("\ud83d\ude00 \uD83D\uDE00")", "" },
                                     { "Headline", R"("\"\\\/\b\f\n\r\t")", "" },
                                     { "Headline", R"("a\u0000b")", "" },
                                     { "Headline", "\"Z\xC3\xBCrich \xF0\x9F\x98\x80 \xEF\xBF\xBE\"", "" },
                                     { "Headline", R"("")", "" },
                                     { "Headline", R"("\ud800")", "without a UTF-8 form" },
                                     { "Headline", R"("\udfff\ud800")", "without a UTF-8 form" },
                                     { "Headline", "5", "typeMismatch at \"Headline\"" },
                                     { "Headline", "[\"H\"]", "typeMismatch at \"Headline\"" },
                                     { "Headline", "null", "valueNotFound at \"Headline\"" },
                                     { "Headline", nullptr, "keyNotFound at \"Headline\"" },
                                     { "NewsText", "5", "" },
                                     { "WasRead", "1", "" },
                                     { "WasRead", "\"true\"", "" },
                                 });
    // A flag must be true or false here: 0 and the text "true" are refused, unlike WasRead above.
    // The phone number may be null but not a number.
    expectEdits<UserProfileDomainModel>(profile,
                                        {
                                            { "IsNotificationForAlertsEnable", "false", "" },
                                            { "IsNotificationForAlertsEnable", "0", "typeMismatch" },
                                            { "IsNotificationForAlertsEnable", "\"true\"", "typeMismatch" },
                                            { "IsNotificationForAlertsEnable", "null", "valueNotFound" },
                                            { "IsNotificationForAlertsEnable", nullptr, "keyNotFound" },
                                            { "TraderPhoneNumber", "null", "" },
                                            { "TraderPhoneNumber", "12", "typeMismatch" },
                                        });
    // Nested values: an element of a nested list fails the record with its place.
    expectEdits<ChartDataDomainModel>({ { "Data", "[]" }, { "XAxisInterval", "60" }, { "Precision", "2" } },
                                      {
                                          { "Data", R"([{"X": 1, "Y": 2}, {"X": 1, "Y": "2"}])", "Data[1].Y" },
                                          { "Data", R"([{"X": 1, "Y": 2}, 5])", "Data[1]" },
                                          { "Data", R"({"X": 1, "Y": 2})", "typeMismatch at \"Data\"" },
                                          { "Data", "null", "valueNotFound at \"Data\"" },
                                          { "Precision", "2.0", "" },
                                      });
}

} // namespace

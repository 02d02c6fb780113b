/*
 * Pins how RecordReader turns JSON into typed values. The first tests push single literals through
 * the static convert and compare optionals, where an empty one means the value was refused. The
 * later ones build a reader from a JSON value and a JSONDecoder, read keys from it and then ask
 * ok() or finish(), because the outcome of a read is kept in the reader. Literals pass through
 * parseJson first, so numbers arrive as the parser stores them and not as C++ constants.
 */
#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "RecordJson.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// The value of member "v" of a JSON text, as the transport's parser leaves it.
QJsonValue wireValue(const char* literal)
{
    // The literal is pasted in unquoted, so a text case has to bring its own escaped quotes: "15"
    // with quotes tests a JSON string, without them a number.
    return parseJson(QByteArray("{\"v\":") + literal + "}").toObject().value(QStringLiteral("v"));
}

template<typename T>
struct WireCase {
    const char* literal;
    std::optional<T> expected;
};

// T cannot be deduced from nested braces, so callers name it, as in expectConversions<qint64>.
template<typename T>
void expectConversions(std::initializer_list<WireCase<T>> cases)
{
    for (const WireCase<T>& c : cases) {
        // Puts the literal into the failure message; without it a failing row in the table could
        // not be told from its neighbours.
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(RecordReader::convert<T>(wireValue(c.literal)), c.expected);
    }
}

TEST(DecodingRulesTest, IntegersAreWholeNumbersThatFitAndAreReadExactly)
{
    // What counts is the value, not the spelling: 17.0 is whole and passes, 1.5 does not. The two
    // limits of qint64 pass, while 9223372036854775808 is one past the maximum and is refused
    // instead of wrapping round.
    expectConversions<qint64>({
        { "12", 12 },
        { "-3", -3 },
        { "0", 0 },
        { "17.0", 17 },
        { "9007199254740993", Q_INT64_C(9007199254740993) }, // 2^53 + 1: no detour through a double
        { "9223372036854775807", std::numeric_limits<qint64>::max() },
        { "-9223372036854775808", std::numeric_limits<qint64>::min() },
        { "1.5", std::nullopt },
        { "1e20", std::nullopt },
        { "9223372036854775808", std::nullopt },
        { "\"15\"", std::nullopt },
        { "true", std::nullopt },
        { "null", std::nullopt },
    });
}

TEST(DecodingRulesTest, UnsignedIntegersAreWholeNonNegativeNumbersThatFit)
{
    // 9223372036854775808 is 2^63, one more than a qint64 can hold, so this row fails if the value
    // is ever routed through the signed conversion. The largest quint64 is 2^64 - 1, which makes
    // 2^64 the first number refused.
    expectConversions<quint64>({
        { "1", 1 },
        { "1.0", 1 },
        { "0", 0 },
        { "9223372036854775808", Q_UINT64_C(9223372036854775808) },
        { "-1", std::nullopt },
        { "2.5", std::nullopt },
        { "18446744073709551616", std::nullopt }, // 2^64
        { "\"1\"", std::nullopt },
    });
}

TEST(DecodingRulesTest, NumbersTextsAndBooleansAcceptOnlyTheirOwnJsonType)
{
    expectConversions<double>({ { "5", 5.0 }, { "-0.4", -0.4 }, { "\"5\"", std::nullopt }, { "false", std::nullopt } });
    // An empty JSON text is a value and not a missing one: the expected optional holds an empty
    // QString, unlike the nullopt for 7.
    expectConversions<QString>({ { "\"A\"", QStringLiteral("A") }, { "\"\"", QString() }, { "7", std::nullopt } });
    // Numbers are not taken for truth values, so 0 and 1 are refused just like the text "true".
    expectConversions<bool>({
        { "true", true },
        { "false", false },
        { "0", std::nullopt },
        { "1", std::nullopt },
        { "\"true\"", std::nullopt },
    });
}

TEST(DecodingRulesTest, DatesAreSecondsSince1970WithFractions)
{
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // Fractions survive to the millisecond: 60.5 becomes 60500 ms. 1700000000 is 19675 days and
    // 80000 seconds, which gives 22:13:20 on 2023-11-14. Negative numbers count back from 1970,
    // and a date written as text is refused.
    expectConversions<QDateTime>({
        { "60", epoch.addSecs(60) },
        { "60.5", epoch.addMSecs(60500) },
        { "1700000000", QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC) },
        { "-86400", epoch.addDays(-1) },
        { "\"2023-11-14T22:13:20Z\"", std::nullopt },
        { "1e300", std::nullopt }, // beyond any representable moment: refused, not overflowed
    });
}

TEST(DecodingRulesTest, TheDecoderSettingChoosesTheReferenceMoment)
{
    const QJsonValue json = parseJson(R"({"D": 0})");
    // A default-constructed decoder counts seconds from 2001, so the same 0 lands 31 years later
    // than with secondsSince1970(). Data read with the wrong one decodes without error but with
    // shifted dates.
    JSONDecoder platformDefault;
    RecordReader since2001(json, platformDefault);
    RecordReader since1970(json, JSONDecoder::secondsSince1970());
    EXPECT_EQ(since2001.required<QDateTime>(QLatin1StringView("D")),
              QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(since1970.required<QDateTime>(QLatin1StringView("D")),
              QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(DecodingRulesTest, IdentifiersAreIntegersKeptAsDecimalText)
{
    struct Case {
        const char* literal;
        std::optional<QString> expected;
    };
    // The text is made from the integer, not copied from the input, so 17.0 comes out as "17". An
    // identifier that is already quoted is refused, even if it holds only digits.
    for (const Case& c : std::initializer_list<Case> {
             { "4711", QStringLiteral("4711") },
             { "-12", QStringLiteral("-12") },
             { "0", QStringLiteral("0") },
             { "9007199254740993", QStringLiteral("9007199254740993") },
             { "9223372036854775807", QStringLiteral("9223372036854775807") },
             { "-9223372036854775808", QStringLiteral("-9223372036854775808") },
             { "17.0", QStringLiteral("17") },
             { "\"4711\"", std::nullopt },
             { "47.5", std::nullopt },
         }) {
        SCOPED_TRACE(c.literal);
        RecordReader reader(parseJson(QByteArray("{\"Id\":") + c.literal + "}"), JSONDecoder::secondsSince1970());
        const QString id = reader.identifier(QLatin1StringView("Id"));
        // identifier() returns a plain QString, so only ok() tells a refusal apart; the text is
        // compared just for rows that should succeed.
        EXPECT_EQ(reader.ok(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(id, *c.expected);
        }
    }
}

// How each way of reading treats a key that is missing, null, of another type or fine.
TEST(DecodingRulesTest, RequiredLenientAndStrictOptionalKeys)
{
    // The three outcomes a read can have: a value, no value with the reader still ok, or a failed
    // reader.
    enum class Read { value, absent, fails };
    struct Case {
        const char* object;
        Read required;
        Read lenient;
        Read optional;
    };
    // The row with 7 separates the three ways of reading: required and optional fail on a wrong
    // type, whereas lenient treats it as absent. Missing and null behave alike in all three.
    for (const Case& c : std::initializer_list<Case> {
             { R"({"K": "x"})", Read::value, Read::value, Read::value },
             { R"({})", Read::fails, Read::absent, Read::absent },
             { R"({"K": null})", Read::fails, Read::absent, Read::absent },
             { R"({"K": 7})", Read::fails, Read::absent, Read::fails },
             { R"({"k": "x"})", Read::fails, Read::absent, Read::absent }, // keys match exactly
         }) {
        SCOPED_TRACE(c.object);
        const QJsonValue json = parseJson(c.object);
        const QLatin1StringView key("K");
        auto outcomeOf = [](const RecordReader& reader, bool hasValue) {
            // The failure is tested first, since a failed read yields no value either and would
            // otherwise be counted as absent.
            return !reader.ok() ? Read::fails : hasValue ? Read::value : Read::absent;
        };
        // Each way of reading gets its own reader, because a failure stays with the reader and
        // would spoil the result of the next one.
        RecordReader required(json, JSONDecoder::secondsSince1970());
        const QString text = required.required<QString>(key);
        // required() returns a bare text, so being non-empty stands for having a value; this works
        // because the only good value in the table is "x".
        EXPECT_EQ(outcomeOf(required, !text.isEmpty()), c.required);
        RecordReader lenient(json, JSONDecoder::secondsSince1970());
        EXPECT_EQ(outcomeOf(lenient, lenient.lenient<QString>(key).has_value()), c.lenient);
        RecordReader optional(json, JSONDecoder::secondsSince1970());
        EXPECT_EQ(outcomeOf(optional, optional.optional<QString>(key).has_value()), c.optional);
    }
}

// The reader finds a key among many, look-alike, non-ASCII, empty and repeated keys exactly as the
// object itself does, also right after reading an object with other keys in the same places.
TEST(DecodingRulesTest, KeysAreFoundExactlyAsTheObjectFindsThem)
{
    // Builds {"F0":0,...,"F199":199}, so that F200 and F are near misses among 200 keys.
    QByteArray many = "{";
    for (int i = 0; i < 200; ++i) {
        many += (i > 0 ? ",\"F" : "\"F") + QByteArray::number(i) + "\":" + QByteArray::number(i);
    }
    many += "}";
    struct Case {
        QByteArray object;
        std::vector<const char*> keys;
    };
    for (const Case& c : std::initializer_list<Case> {
             { R"({"PriceBid": 1, "PriceBidX": 2, "PriceBi": 3, "Pricebid": 4, "PriceAid": 5, "PriceBId": 6})",
               { "PriceBid", "PriceBidX", "PriceBi", "Pricebid", "PriceAid", "PriceBId", "PriceBidY", "Price" } },
             { R"({"PriceBi": 3, "PriceBidX": 2, "pricebid": 4})", { "PriceBid", "PriceBi" } },
             { R"({"Pr\u00efce": 1, "\ud83d\ude00": 2, "Price": 3, "Pric\u00e9": 4, "\u00c4": 5, "Z": 6})",
               { "Price", "Pric", "Z", "A", "\xc4" } },
             { R"({"": 1, "K": 2})", { "", "K" } },
             { R"({"K": 1, "K": 2})", { "K" } },
             // Same length and the same first, middle and last letters.
             { R"({"AaMaZ": 1, "AbMbZ": 2, "AcMcZ": 3, "AdMdZ": 4, "AeMeZ": 5})",
               { "AaMaZ", "AbMbZ", "AcMcZ", "AdMdZ", "AeMeZ", "AfMfZ" } },
             { many, { "F0", "F1", "F99", "F100", "F199", "F200", "F" } },
             { R"({"PriceAsk": 1, "PriceBid": 2})", { "PriceAsk", "PriceBid", "PriceBix" } },
             { R"({"PriceAsk": 3, "PriceBix": 4})", { "PriceAsk", "PriceBid", "PriceBix" } },
             { R"({"PriceAsk": 5, "PriceBid": 6})", { "PriceAsk", "PriceBid", "PriceBix" } },
             { R"({"PriceAsk": null, "PriceBid": "7"})", { "PriceAsk", "PriceBid", "PriceBix" } },
         }) {
        SCOPED_TRACE(c.object.constData());
        const QJsonValue json = parseJson(c.object);
        for (const char* key : c.keys) {
            SCOPED_TRACE(key);
            const QLatin1StringView name(key);
            // The expectation comes from QJsonObject itself, so the table needs no values. For the
            // repeated "K" the reader has to agree with whichever value the object kept.
            const QJsonValue expected = json.toObject().value(name);
            RecordReader lenient(json, JSONDecoder::secondsSince1970());
            EXPECT_EQ(lenient.lenient<double>(name), RecordReader::convert<double>(expected));
            EXPECT_EQ(lenient.raw(name), expected);
            RecordReader required(json, JSONDecoder::secondsSince1970());
            // The returned number is ignored on purpose; what matters is whether the read left the
            // reader ok.
            required.required<double>(name);
            EXPECT_EQ(required.ok(), RecordReader::convert<double>(expected).has_value());
        }
    }
}

TEST(DecodingRulesTest, TheFirstFailingKeyIsReportedAndNoRecordIsMade)
{
    // Both reads fail, "A" on its type and "B" on null. The error names "A", so the later failure
    // must not replace the earlier one, and the 1 given to finish() is dropped.
    RecordReader reader(parseJson(R"({"A": "text", "B": null})"), JSONDecoder::secondsSince1970());
    reader.required<double>(QLatin1StringView("A"));
    reader.required<double>(QLatin1StringView("B"));
    const Decoded<int> result = reader.finish(1);
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().kind(), DecodingError::Kind::typeMismatch);
    EXPECT_EQ(result.error().path(), QStringLiteral("A"));
}

TEST(DecodingRulesTest, AValueThatIsNoObjectFailsTheRecord)
{
    // The text "{}" looks like an object but is a JSON string, and the last value is null. The
    // reader has to be failed right after construction, before a key is read, so that a record
    // without required keys is refused as well.
    for (const QJsonValue& json :
         { QJsonValue(QJsonArray()), QJsonValue(3), QJsonValue(QStringLiteral("{}")), QJsonValue() }) {
        RecordReader reader(json, JSONDecoder::secondsSince1970());
        EXPECT_FALSE(reader.ok());
        EXPECT_EQ(reader.finish(1).error().kind(), DecodingError::Kind::typeMismatch);
    }
}

} // namespace

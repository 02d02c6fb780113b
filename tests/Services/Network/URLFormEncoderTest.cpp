/*
 * Checks that URLFormEncoder::encode turns a JSON object into the exact bytes of a percent-encoded
 * form. A table of cases, each with a name, a parameter object and the expected bytes, runs
 * through one parameterised test. A separate test repeats an encoding under a German default
 * locale, because that needs process-wide state to be changed and put back.
 */
#include "Library/BusinessLogic/Network/Base/URLFormEncoder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <limits>
#include <ostream>

namespace {

struct EncodingCase {
    const char* name;
    QJsonObject parameters;
    QByteArray expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EncodingCase. Without it a failing case would be printed as a dump of the struct's raw bytes.
void PrintTo(const EncodingCase& encodingCase, std::ostream* os)
{
    *os << encodingCase.name;
}

class URLFormEncoderTest : public ::testing::TestWithParam<EncodingCase>
{
};

TEST_P(URLFormEncoderTest, WritesTheExactBytes)
{
    EXPECT_EQ(URLFormEncoder::encode(GetParam().parameters), GetParam().expected);
}

// Keys are expected in the order QJsonObject keeps them, by character code, so "B" comes before
// "a". A space becomes %20 and a literal plus %2B, since form decoders read a bare plus as a
// space. 9007199254740993 is 2^53 + 1, which a double cannot hold, so that case fails if integers
// pass through double. The lambda's names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, URLFormEncoderTest,
    ::testing::Values(
        EncodingCase { "tokenFormWithPlusInEmail",
                       QJsonObject { { "grant_type", "identity" },
                                     { "email", "a+b@example.com" },
                                     { "client_id", "7C0A1E2B-0000-4000-8000-000000000001" } },
                       "client_id=7C0A1E2B-0000-4000-8000-000000000001&email=a%2Bb%40example.com&grant_type=identity" },
        EncodingCase { "listValueOncePerElementUnderBracketedKey",
                       QJsonObject { { "filter.pageSize", "20" }, { "filter.categories", QJsonArray { 1, 3 } } },
                       "filter.categories%5B%5D=1&filter.categories%5B%5D=3&filter.pageSize=20" },
        EncodingCase { "emptyListWritesNothing", QJsonObject { { "filter.categories", QJsonArray {} } }, "" },
        EncodingCase { "emptyValueKeepsItsKey", QJsonObject { { "productId", "" } }, "productId=" },
        EncodingCase { "reservedCharactersEscapedInKeysAndValues", QJsonObject { { "a&b=c", "x=1&y=[2] z" } },
                       "a%26b%3Dc=x%3D1%26y%3D%5B2%5D%20z" },
        EncodingCase { "unreservedCharactersKept", QJsonObject { { "k", "A-z_0.9~" } }, "k=A-z_0.9~" },
        EncodingCase { "nonAsciiAsUtf8", QJsonObject { { "q", QString::fromUtf8("Zürich") } }, "q=Z%C3%BCrich" },
        EncodingCase { "keysSortedAscending", QJsonObject { { "b", "2" }, { "B", "1" }, { "a", "3" } }, "B=1&a=3&b=2" },
        EncodingCase { "numbersWithoutLocale",
                       QJsonObject { { "i", 42 },
                                     { "d", 1.5 },
                                     { "w", 3.0 },
                                     { "n", -0.25 },
                                     { "big", QJsonValue(qint64(9007199254740993LL)) } },
                       "big=9007199254740993&d=1.5&i=42&n=-0.25&w=3" },
        EncodingCase { "booleansAndNull", QJsonObject { { "t", true }, { "f", false }, { "z", QJsonValue::Null } },
                       "f=false&t=true&z=" },
        EncodingCase { "nestedObjectUnderBracketedMember",
                       QJsonObject { { "range", QJsonObject { { "min", 1 }, { "max", 2 } } } },
                       "range%5Bmax%5D=2&range%5Bmin%5D=1" }),
    [](const ::testing::TestParamInfo<EncodingCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(URLFormEncoderNumbers, IgnoresTheProcessLocale)
{
    // Holds the default locale from before the change, so it must be created before setDefault().
    // German writes a decimal comma, which would show up as "1234,5" if the encoder followed the
    // locale. The check is an EXPECT, so the restoring line runs after a failure too.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(URLFormEncoder::encode(QJsonObject { { "d", 1234.5 } }), QByteArray("d=1234.5"));
    QLocale::setDefault(previous);
}

} // namespace

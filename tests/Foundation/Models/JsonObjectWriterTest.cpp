/*
 * Checks the writer's output, both by parsing it again and by comparing exact bytes, and that a
 * number JSON cannot express sets its error.
 */
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(JsonObjectWriterTest, TextsAreEscapedAndReadBackUnchanged)
{
    const QString tricky = QStringLiteral(
        "quote \" backslash \\ newline \n tab \t bell \x07 umlaut \u00e4 emoji \U0001F600");
    JsonObjectWriter writer;
    writer.write(QLatin1StringView("Text"), tricky);
    EXPECT_EQ(parseJson(writer.bytes()).toObject().value(QStringLiteral("Text")).toString(), tricky);
    EXPECT_TRUE(writer.bytes().contains("\\u0007"));
}

TEST(JsonObjectWriterTest, NumbersAreWrittenWithoutLocaleAndNonFiniteOnesFail)
{
    JsonObjectWriter writer;
    writer.write(QLatin1StringView("A"), 100.0);
    writer.write(QLatin1StringView("B"), -0.25);
    writer.write(QLatin1StringView("C"), 1e300);
    // 2^53 + 1 would end in 2 if it were written as a double.
    writer.write(QLatin1StringView("D"), Q_INT64_C(9007199254740993));
    EXPECT_EQ(writer.bytes().toStdString(), R"({"A":100,"B":-0.25,"C":1e+300,"D":9007199254740993})");
    EXPECT_FALSE(writer.error().has_value());

    // The error appears only after this write; the four before it left none.
    writer.write(QLatin1StringView("E"), std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(writer.error().has_value());
}

} // namespace

#include "Library/Extensions/TextFieldConfig.h"

#include <gtest/gtest.h>

namespace {

using Range = TextFieldConfig::Range;

TEST(TextFieldConfig, PhoneInputFilter)
{
    const QString twenty(20, QLatin1Char('1'));
    const QString twentyOne(21, QLatin1Char('1'));
    const QString twentyTwo(22, QLatin1Char('1'));
    struct Case {
        const char* name;
        QString current;
        QString replacement;
        bool allowed;
    };
    const Case cases[] = {
        { "semicolon refused", "+41", ";", false },
        { "comma refused", "+41", ",", false },
        { "semicolon in a paste passes", "+41", "1;2", true },
        { "typing into short text", "+41", "4", true },
        { "typing at twenty", twenty, "1", true },
        { "typing at twenty-one", twentyOne, "1", false },
        { "first character into an empty field", "", "+", true },
        { "long paste into an empty field", "", twentyOne, false },
        { "deletion at twenty-one", twentyOne, "", true },
        { "deletion at twenty-two", twentyTwo, "", false },
        { "deletion in an empty field", "", "", true },
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(TextFieldConfig::phoneInputFilter(testCase.current, Range { 0, 0 }, testCase.replacement),
                  testCase.allowed)
            << testCase.name;
    }
}

TEST(TextFieldConfig, AsksItsFilterForEveryEdit)
{
    QString seen;
    const TextFieldConfig config(
        QStringLiteral("email"), TextFieldConfig::KeyboardType::emailAddress, 100,
        [&seen](const QString& current, Range range, const QString& replacement) {
            seen = QStringLiteral("%1|%2,%3|%4").arg(current).arg(range.location).arg(range.length).arg(replacement);
            return replacement != QLatin1String("!");
        });
    EXPECT_TRUE(config.shouldChangeCharacters(QStringLiteral("ab"), Range { 1, 1 }, QStringLiteral("c")));
    EXPECT_EQ(seen, QStringLiteral("ab|1,1|c"));
    EXPECT_FALSE(config.shouldChangeCharacters(QStringLiteral("ab"), Range { 2, 0 }, QStringLiteral("!")));
    EXPECT_EQ(config.placeholder(), QStringLiteral("email"));
    EXPECT_EQ(config.maxLength(), 100);
}

} // namespace

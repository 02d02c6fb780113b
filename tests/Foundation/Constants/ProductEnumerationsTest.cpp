/*
 * Checks the product enumerations as table-driven tests: each row pairs an input with the expected
 * result, and the row's input is printed when it fails. Conversions from raw values give an empty
 * optional for anything unknown, so callers must handle that case. The reverse conversions and the
 * display titles are checked too.
 */
#include "Library/Constants/ProductEnumerations.h"

#include <gtest/gtest.h>

namespace {

using K::CategoryType;
using K::StrikeType;

TEST(CategoryType, RawValuesStartAtOne)
{
    // The last row is 2^32 + 1: cut to 32 bits it would become 1 and pass for warrants, so the
    // range check has to see the full 64-bit value.
    const std::pair<qint64, std::optional<CategoryType>> cases[] = {
        { 0, std::nullopt }, { 1, CategoryType::warrants }, { 2, CategoryType::knockOut }, { 3, CategoryType::range },
        { 4, std::nullopt }, { -1, std::nullopt },          { 0x100000001, std::nullopt },
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(K::categoryTypeFromRawValue(raw), expected) << raw;
    }
    EXPECT_EQ(K::rawValue(CategoryType::knockOut), 2);
}

TEST(CategoryType, TitlesFallBackToEnglishDefaults)
{
    // The shipped table has no translation for these keys, so the defaults show.
    const std::tuple<CategoryType, const char*, const char*> cases[] = {
        { CategoryType::warrants, "Warrants", "Warrants" },
        { CategoryType::knockOut, "Knock-out warrants", "Knock-out" },
        { CategoryType::range, "Range warrants", "Range" },
    };
    for (const auto& [type, title, shortTitle] : cases) {
        EXPECT_EQ(K::title(type), QLatin1String(title));
        EXPECT_EQ(K::shortTitle(type), QLatin1String(shortTitle));
    }
}

TEST(StrikeType, OnlyExactWireTexts)
{
    // Matching is case-sensitive and does not trim: "put" and "Put " with its trailing blank both
    // give no value.
    const std::pair<const char*, std::optional<StrikeType>> cases[] = {
        { "Put", StrikeType::put }, { "Call", StrikeType::call }, { "put", std::nullopt },
        { "CALL", std::nullopt },   { "", std::nullopt },         { "Put ", std::nullopt },
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(K::strikeTypeFromRawValue(QLatin1String(text)), expected) << text;
    }
    EXPECT_EQ(K::rawValue(StrikeType::call), QStringLiteral("Call"));
    EXPECT_EQ(K::rawValue(StrikeType::put), QStringLiteral("Put"));
}

} // namespace

#include "Library/Constants/AlertModuleType.h"

#include <gtest/gtest.h>

using Criteria = K::AlertModuleType::Criteria;

TEST(AlertModuleTypeCriteria, RawValuesReadBackExactly)
{
    const std::pair<Criteria, const char*> cases[] = {
        { Criteria::volume, "Volume" },           { Criteria::price, "Price" },
        { Criteria::strike, "StrikePrice" },      { Criteria::expiry, "Expiry" },
        { Criteria::distance, "StrikeDistance" }, { Criteria::news, "News" },
    };
    for (const auto& [criteria, raw] : cases) {
        EXPECT_EQ(K::rawValue(criteria), QString::fromLatin1(raw));
        EXPECT_EQ(K::criteriaFromRawValue(QString::fromLatin1(raw)), criteria) << raw;
    }
    for (const char* raw : { "price", "Strike", "", " Price", "PRICE" }) {
        EXPECT_EQ(K::criteriaFromRawValue(QString::fromLatin1(raw)), std::nullopt) << raw;
    }
}

TEST(AlertModuleTypeCriteria, TitlesAreTheEnglishTexts)
{
    EXPECT_EQ(K::title(Criteria::price), QStringLiteral("Price"));
    EXPECT_EQ(K::title(Criteria::strike), QStringLiteral("Strike price (CHF)"));
    EXPECT_EQ(K::title(Criteria::expiry), QStringLiteral("Time to expiry (in days)"));
    EXPECT_EQ(K::title(Criteria::distance), QStringLiteral("Distance to strike (%)"));
    EXPECT_EQ(K::title(Criteria::news), QStringLiteral("Receive news?"));
}

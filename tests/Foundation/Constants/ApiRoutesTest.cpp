#include "Library/Constants/ApiRoutes.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using namespace K::ApiRoutes;

TEST(ApiRoutes, WarrantsFilterKeysRoundTrip)
{
    const std::pair<Warrants::Filter, const char*> cases[] = {
        { Warrants::Filter::productId, "filter.productId" },
        { Warrants::Filter::contractOption, "filter.contractOption" },
        { Warrants::Filter::maturityStartDate, "filter.maturityStartDate" },
        { Warrants::Filter::maturityEndDate, "filter.maturityEndDate" },
        { Warrants::Filter::strikePriceMin, "filter.strikePriceMin" },
        { Warrants::Filter::strikePriceMax, "filter.strikePriceMax" },
        { Warrants::Filter::distanceToStrikeMin, "filter.distanceToStrikeMin" },
        { Warrants::Filter::distanceToStrikeMax, "filter.distanceToStrikeMax" },
        { Warrants::Filter::tradedVolume, "filter.tradedVolumeMin" },
        { Warrants::Filter::topOnly, "filter.topOnly" },
        { Warrants::Filter::warrantsView, "warrantsView" },
        { Warrants::Filter::categories, "filter.categories" },
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(rawValue(key), QLatin1String(text));
        EXPECT_EQ(warrantsFilterFromRawValue(QLatin1String(text)), key) << text;
    }
}

TEST(ApiRoutes, MiniFuturesFilterKeysRoundTrip)
{
    const std::pair<MiniFutures::Filter, const char*> cases[] = {
        { MiniFutures::Filter::productId, "filter.productId" },
        { MiniFutures::Filter::contractOption, "filter.contractOption" },
        { MiniFutures::Filter::maturityStartDate, "filter.maturityStartDate" },
        { MiniFutures::Filter::maturityEndDate, "filter.maturityEndDate" },
        { MiniFutures::Filter::strikePriceMin, "filter.strikePriceMin" },
        { MiniFutures::Filter::strikePriceMax, "filter.strikePriceMax" },
        { MiniFutures::Filter::minTradeVolume, "filter.tradedVolumeMin" },
        { MiniFutures::Filter::maxTradeVolume, "filter.tradedVolumeMax" },
        { MiniFutures::Filter::topOnly, "filter.topOnly" },
        { MiniFutures::Filter::miniFuturesView, "miniFuturesView" },
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(rawValue(key), QLatin1String(text));
        EXPECT_EQ(miniFuturesFilterFromRawValue(QLatin1String(text)), key) << text;
    }
}

TEST(ApiRoutes, ConstructionNeedsTheExactKeyOfThatEnumeration)
{
    EXPECT_EQ(warrantsFilterFromRawValue(QStringLiteral("filter.tradedVolumeMin")), Warrants::Filter::tradedVolume);
    EXPECT_EQ(miniFuturesFilterFromRawValue(QStringLiteral("filter.tradedVolumeMin")),
              MiniFutures::Filter::minTradeVolume);

    for (const char* text : { "filter.categories", "filter.distanceToStrikeMin", "warrantsView", "" }) {
        EXPECT_FALSE(miniFuturesFilterFromRawValue(QLatin1String(text))) << text;
    }
    EXPECT_FALSE(warrantsFilterFromRawValue(QStringLiteral("filter.tradedVolumeMax")));

    EXPECT_EQ(paginationFromRawValue(QStringLiteral("filter.pageNumber")), Pagination::page);
    EXPECT_EQ(paginationFromRawValue(QStringLiteral("filter.pageSize")), Pagination::count);
    for (const char* text : { "filter.PageNumber", "FILTER.PAGENUMBER", "filter.pagenumber", "pageNumber", "" }) {
        EXPECT_FALSE(paginationFromRawValue(QLatin1String(text))) << text;
    }
}

TEST(ApiRoutes, ParameterDictionaryTurnsIntoQueryKeys)
{
    const QHash<Warrants::Filter, QString> parameters {
        { Warrants::Filter::warrantsView, QStringLiteral("true") },
        { Warrants::Filter::productId, QStringLiteral("12") },
    };
    QStringList keys;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        keys.append(rawValue(it.key()));
    }
    keys.sort();
    EXPECT_EQ(keys, QStringList({ "filter.productId", "warrantsView" }));
}

} // namespace

/*
 * Checks the texts that stand for filter and paging parameters in requests, and the way back from
 * a text to its enumerator. A shared template walks whole enumerations for round trips, uniqueness
 * and prefix, while the other tests pin individual texts, refuse near misses and turn a parameter
 * hash into query keys. Texts are unique within one enumeration but not across them, so reading
 * one back needs the function of the right enumeration.
 */
#include "Library/Constants/ApiRoutes.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

using namespace K::ApiRoutes;

// Every case's key reads back as that case, keys are unique, and all but the view flag carry
// the "filter." prefix.
template<typename Key, typename FromRaw>
void expectConsistentKeys(int caseCount, FromRaw fromRawValue, const QString& viewFlag)
{
    // The cast from a counter works because the enumerators run from 0 without gaps. Only
    // caseCount values are visited, so a new enumerator is covered once the count passed by the
    // caller grows with it.
    QSet<QString> seen;
    for (int index = 0; index < caseCount; ++index) {
        const auto key = static_cast<Key>(index);
        const QString text = rawValue(key);
        EXPECT_EQ(fromRawValue(text), key) << text.toStdString();
        EXPECT_FALSE(seen.contains(text)) << text.toStdString();
        seen.insert(text);
        // Two truth values are compared: an ordinary key has the prefix and differs from the flag,
        // true on both sides, while "warrantsView" gives false on both.
        EXPECT_EQ(text.startsWith(QLatin1String("filter.")), text != viewFlag) << text.toStdString();
    }
}

TEST(ApiRoutes, KeysReadBackAndCarryThePrefix)
{
    expectConsistentKeys<Warrants::Filter>(12, warrantsFilterFromRawValue, QStringLiteral("warrantsView"));
    expectConsistentKeys<MiniFutures::Filter>(10, miniFuturesFilterFromRawValue, QStringLiteral("miniFuturesView"));
    // Paging has no view flag, so both of its keys must carry the prefix.
    expectConsistentKeys<Pagination>(2, paginationFromRawValue, QString());
}

TEST(ApiRoutes, KeysWhoseTextDiffersFromTheCaseName)
{
    EXPECT_EQ(rawValue(Warrants::Filter::tradedVolume), QStringLiteral("filter.tradedVolumeMin"));
    EXPECT_EQ(rawValue(Warrants::Filter::warrantsView), QStringLiteral("warrantsView"));
    EXPECT_EQ(rawValue(Warrants::Filter::categories), QStringLiteral("filter.categories"));
    EXPECT_EQ(rawValue(Warrants::Filter::distanceToStrikeMax), QStringLiteral("filter.distanceToStrikeMax"));
    EXPECT_EQ(rawValue(MiniFutures::Filter::minTradeVolume), QStringLiteral("filter.tradedVolumeMin"));
    EXPECT_EQ(rawValue(MiniFutures::Filter::maxTradeVolume), QStringLiteral("filter.tradedVolumeMax"));
    EXPECT_EQ(rawValue(MiniFutures::Filter::miniFuturesView), QStringLiteral("miniFuturesView"));
    EXPECT_EQ(rawValue(Pagination::page), QStringLiteral("filter.pageNumber"));
    EXPECT_EQ(rawValue(Pagination::count), QStringLiteral("filter.pageSize"));
}

TEST(ApiRoutes, ConstructionNeedsTheExactKeyOfThatEnumeration)
{
    // One text, two meanings: "filter.tradedVolumeMin" is tradedVolume for warrants and
    // minTradeVolume for mini-futures.
    EXPECT_EQ(warrantsFilterFromRawValue(QStringLiteral("filter.tradedVolumeMin")), Warrants::Filter::tradedVolume);
    EXPECT_EQ(miniFuturesFilterFromRawValue(QStringLiteral("filter.tradedVolumeMin")),
              MiniFutures::Filter::minTradeVolume);

    // The first three are valid warrant keys, yet the mini-future lookup must refuse them. The
    // reverse holds below for the maximum volume, which only mini-futures have.
    for (const char* text : { "filter.categories", "filter.distanceToStrikeMin", "warrantsView", "" }) {
        EXPECT_FALSE(miniFuturesFilterFromRawValue(QLatin1String(text))) << text;
    }
    EXPECT_FALSE(warrantsFilterFromRawValue(QStringLiteral("filter.tradedVolumeMax")));

    EXPECT_EQ(paginationFromRawValue(QStringLiteral("filter.pageNumber")), Pagination::page);
    EXPECT_EQ(paginationFromRawValue(QStringLiteral("filter.pageSize")), Pagination::count);
    // Neither a change of case nor a dropped prefix is forgiven.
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
    // QHash iterates in no defined order, so the keys are sorted before the comparison.
    keys.sort();
    EXPECT_EQ(keys, QStringList({ "filter.productId", "warrantsView" }));
}

} // namespace

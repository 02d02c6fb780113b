/*
 * Checks how warrants and mini futures are read from JSON. The two records treat bad input in
 * opposite ways: a warrant drops an unusable optional value and still decodes, while a mini future
 * fails on it. The tests therefore apply similar changes to a minimal object of each kind through
 * expectDecodes and decodeAs. They also pin the codes for categories and strike types, the keys
 * whose names differ from their fields, and the error path for a bad element of a list.
 */
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace {

// "Title" is left out because a warrant decodes without one; the mini future below needs it.
const QByteArray minimalWarrant = R"({"Id": 7, "PriceBid": 1.5, "PriceAsk": 1.6, "PriceChangePct": 0})";
const QByteArray minimalMiniFuture = R"({"Id": 9, "Title": "MINI", "PriceBid": 2.5, "PriceAsk": 2.6})";

TEST(WarrantRecordsTest, AWarrantWithOnlyItsRequiredKeys)
{
    const auto warrant = decodeAs<WarrantDomainModel>(minimalWarrant);
    ASSERT_TRUE(warrant.hasValue());
    // The price change is not set here, so the 0 sent in the JSON has to match the value the field
    // starts with.
    WarrantDomainModel expected;
    expected.id = QStringLiteral("7");
    expected.priceBid = 1.5;
    expected.priceAsk = 1.6;
    EXPECT_EQ(warrant.value(), expected);
    // A missing title reads as empty text, so callers can show it without checking for its
    // presence.
    EXPECT_EQ(warrant.value().title, QString());
}

TEST(WarrantRecordsTest, WarrantKeysAbsorbWhatTheyMayAndFailOnRequiredOnes)
{
    // The four required keys fail the warrant when missing, null or of the wrong type. The rest
    // absorb bad values: a number as title, a text as flag, a fraction as count or a text as
    // category still leave a usable record.
    expectDecodes<WarrantDomainModel>(parseJson(minimalWarrant),
                                      {
                                          { "Id", QStringLiteral("7"), false },
                                          { "PriceChangePct", removed, false },
                                          { "PriceBid", QJsonValue(), false },
                                          { "Title", QJsonValue(), true },
                                          { "Title", 5, true },
                                          { "IsTop", QStringLiteral("true"), true },
                                          { "EventsInRange", 2.5, true },
                                          { "Category", QStringLiteral("1"), true },
                                      });
}

TEST(WarrantRecordsTest, CategoryAndStrikeTypeCodes)
{
    struct Case {
        QJsonValue category;
        std::optional<K::CategoryType> expectedCategory;
        QJsonValue strikeType;
        std::optional<K::StrikeType> expectedStrikeType;
    };
    // Category codes 1 and 2 are known; 0, 4 and the text "1" give an absent category. Strike
    // types must match the exact spelling, so "put" and "CALL" are absent too. None of these fail
    // the warrant, which is why the loop can assert that it decodes before looking at the fields.
    for (const Case& c : {
             Case { 2, K::CategoryType::knockOut, QStringLiteral("Put"), K::StrikeType::put },
             Case { 1, K::CategoryType::warrants, QStringLiteral("Call"), K::StrikeType::call },
             Case { 4, std::nullopt, QStringLiteral("put"), std::nullopt },
             Case { 0, std::nullopt, QStringLiteral("CALL"), std::nullopt },
             Case { QStringLiteral("1"), std::nullopt, 1, std::nullopt },
         }) {
        // withMember returns a changed copy, so the second change has to be applied to the result
        // of the first to keep both.
        QJsonValue json = withMember(parseJson(minimalWarrant), QStringLiteral("Category"), c.category);
        json = withMember(json, QStringLiteral("StrikeType"), c.strikeType);
        const auto warrant = decodeAs<WarrantDomainModel>(json);
        ASSERT_TRUE(warrant.hasValue());
        EXPECT_EQ(warrant.value().categoryType, c.expectedCategory);
        EXPECT_EQ(warrant.value().strikeType, c.expectedStrikeType);
    }
}

TEST(WarrantRecordsTest, WarrantFieldsTravelUnderTheirKeys)
{
    QJsonObject json = parseJson(minimalWarrant).toObject();
    // A warrant stores this as its closing price, whereas a mini future keeps the name
    // priceSettled.
    json.insert(QStringLiteral("PriceSettled"), 1.4);
    json.insert(QStringLiteral("PriceDateTime"), 60);
    json.insert(QStringLiteral("ExerciseDate"), 120);
    json.insert(QStringLiteral("Ratio"), QStringLiteral("10:1"));
    json.insert(QStringLiteral("EventsInRange"), 3);
    json.insert(QStringLiteral("ExtendedTradingHoursFlag"), true);
    const auto warrant = decodeAs<WarrantDomainModel>(QJsonValue(json));
    ASSERT_TRUE(warrant.hasValue());
    EXPECT_EQ(warrant.value().closing, 1.4);
    EXPECT_EQ(warrant.value().priceUpdateTime, QDateTime::fromSecsSinceEpoch(60, Qt::UTC));
    EXPECT_EQ(warrant.value().exerciseDate, QDateTime::fromSecsSinceEpoch(120, Qt::UTC));
    EXPECT_EQ(warrant.value().ratio, QStringLiteral("10:1"));
    EXPECT_EQ(warrant.value().eventsInRange, 3);
    EXPECT_EQ(warrant.value().extendedTradingHoursFlag, true);
}

TEST(WarrantRecordsTest, MiniFutureIsDecodedStrictly)
{
    // Optional keys may be missing or null, but a value that is present has to be right. The
    // strike type "long" in lower case fails the whole record, where a warrant would merely leave
    // it absent. The same holds for a text as flag, a number as ratio and a text as date.
    expectDecodes<MiniFutureDomainModel>(parseJson(minimalMiniFuture),
                                         {
                                             { "PriceChangePct", removed, true },
                                             { "Title", removed, false },
                                             { "Id", QStringLiteral("9"), false },
                                             { "Id", 9.5, false },
                                             { "StrikeType", QStringLiteral("long"), false },
                                             { "StrikeType", QJsonValue(), true },
                                             { "IsOpenEnd", QStringLiteral("yes"), false },
                                             { "Ratio", 5, false },
                                             { "PriceDateTime", QStringLiteral("today"), false },
                                         });
}

TEST(WarrantRecordsTest, MiniFutureFieldsTravelUnderTheirKeys)
{
    QJsonObject json = parseJson(minimalMiniFuture).toObject();
    // The field distanceToStopLevel is read from this key. The next key is spelled like the field
    // but must be ignored, so 3.2 is expected and not 9.9.
    json.insert(QStringLiteral("DistanceToStopLossLevel"), 3.2);
    json.insert(QStringLiteral("DistanceToStopLevel"), 9.9);
    json.insert(QStringLiteral("StrikeType"), QStringLiteral("Short"));
    json.insert(QStringLiteral("PriceSettled"), 2.4);
    const auto miniFuture = decodeAs<MiniFutureDomainModel>(QJsonValue(json));
    ASSERT_TRUE(miniFuture.hasValue());
    // The identifier stays a number here, while a warrant turns it into text.
    EXPECT_EQ(miniFuture.value().id, 9);
    EXPECT_EQ(miniFuture.value().distanceToStopLevel, 3.2);
    // The trailing underscore is needed because short is a C++ keyword; the code in the JSON is
    // "Short".
    EXPECT_EQ(miniFuture.value().strikeType, MiniFutureDomainModel::StrikeType::short_);
    EXPECT_EQ(miniFuture.value().priceSettled, 2.4);
    EXPECT_EQ(miniFuture.value().priceChangePct, std::nullopt);
}

TEST(WarrantRecordsTest, OneMiniFutureWithAWronglyTypedKeyFailsTheList)
{
    const QJsonValue good = parseJson(minimalMiniFuture);
    // The same good object stands before and after the bad one, so only the ratio of the second
    // element can cause the failure.
    const QJsonArray list { good, withMember(good, QStringLiteral("Ratio"), 5), good };
    const auto decoded = decodeAs<std::vector<MiniFutureDomainModel>>(QJsonValue(list));
    ASSERT_FALSE(decoded.hasValue());
    // The path counts from zero and names the key, so a bad value can be traced in a long list.
    EXPECT_EQ(decoded.error().path(), QStringLiteral("[1].Ratio"));
}

TEST(WarrantRecordsTest, MiniFutureStrikeTypeCodes)
{
    EXPECT_EQ(MiniFutureDomainModel::strikeTypeFromRawValue(QStringLiteral("Long")),
              MiniFutureDomainModel::StrikeType::long_);
    EXPECT_EQ(MiniFutureDomainModel::strikeTypeFromRawValue(QStringLiteral("Short")),
              MiniFutureDomainModel::StrikeType::short_);
    // "Call" is a strike type of warrants only; a mini future knows "Long" and "Short", and an
    // unknown code gives nothing instead of a default.
    EXPECT_EQ(MiniFutureDomainModel::strikeTypeFromRawValue(QStringLiteral("Call")), std::nullopt);
    // Turning the type back gives the same capitalised text that is accepted above.
    EXPECT_EQ(MiniFutureDomainModel::rawValue(MiniFutureDomainModel::StrikeType::long_), QStringLiteral("Long"));
}

} // namespace

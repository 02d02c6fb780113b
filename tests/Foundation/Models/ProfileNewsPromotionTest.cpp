/*
 * Checks how the user profile, a news item and a promotion are read from JSON, and how the profile
 * is written back. Each test starts from one complete object and changes a single member at a
 * time, so a failure points to one key. The three records differ in strictness: the profile and
 * the promotion reject a wrong type even in an optional key, while the news item drops some bad
 * values and still decodes.
 */
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace {

// The two alert flags and the two "Only" flags have opposite values, so a mix-up within either
// pair shows in the comparison below.
const QByteArray profile = R"({"IsNotificationForAlertsEnable": true, "IsNotificationForNewsEnable": false,
    "TraderPhoneNumber": "+41 44 000 00 00", "IsNotificationForOnlyFXNewsEnable": false,
    "IsNotificationForOnlyFundNewsEnable": true})";

const QByteArray news
    = R"({"Id": 42, "Headline": "H", "NewsText": "T", "PublishDate": 1700000000, "WasRead": true, "ChannelId": 3})";

const QByteArray promotion = R"({"Title": "T", "Description": "D", "Link": "https://example.invalid/p",
    "LastModifiedDate": 1700000000, "ImageUrl": "https://example.invalid/i.png", "FormattedDescription": "<b>D</b>",
    "ShowButton": false, "ButtonText": "Go"})";

TEST(ProfileNewsPromotionTest, ProfileDecodesStrictly)
{
    // The phone number may be missing or null, but a number in its place fails the profile. The
    // flags are required Booleans: the text "true" is not converted, and a missing flag does not
    // default to false.
    expectDecodes<UserProfileDomainModel>(parseJson(profile),
                                          {
                                              { "TraderPhoneNumber", removed, true },
                                              { "TraderPhoneNumber", QJsonValue(), true },
                                              { "TraderPhoneNumber", 41440000000.0, false },
                                              { "IsNotificationForNewsEnable", QStringLiteral("true"), false },
                                              { "IsNotificationForOnlyFXNewsEnable", removed, false },
                                          });
    const auto decoded = decodeAs<UserProfileDomainModel>(profile);
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_EQ(decoded.value(),
              (UserProfileDomainModel { true, false, QStringLiteral("+41 44 000 00 00"), false, true }));
}

TEST(ProfileNewsPromotionTest, ProfileEncodesItsKeysInOrderAndLeavesOutAnAbsentNumber)
{
    JsonObjectWriter withNumber;
    UserProfileDomainModel { true, false, QStringLiteral("+41 1"), false, true }.encode(withNumber);
    // Compared as bytes, because parsing the text into a QJsonObject would lose the order of the
    // keys that this test is about.
    EXPECT_EQ(withNumber.bytes(),
              QByteArray(R"({"IsNotificationForAlertsEnable":true,"IsNotificationForNewsEnable":false,)"
                         R"("TraderPhoneNumber":"+41 1","IsNotificationForOnlyFXNewsEnable":false,)"
                         R"("IsNotificationForOnlyFundNewsEnable":true})"));
    JsonObjectWriter withoutNumber;
    UserProfileDomainModel { false, true, std::nullopt, true, false }.encode(withoutNumber);
    // Five keys less the absent number. An absent number is left out altogether and not written as
    // null.
    EXPECT_EQ(parseJson(withoutNumber.bytes()).toObject().keys().size(), 4);
    EXPECT_FALSE(withoutNumber.bytes().contains("TraderPhoneNumber"));
}

TEST(ProfileNewsPromotionTest, NewsKeepsItsIdentifierAsTextAndDefaultsItsText)
{
    const auto decoded = decodeAs<NewsDomainModel>(news);
    ASSERT_TRUE(decoded.hasValue());
    // The JSON carries the identifier as the number 42 and the record holds it as text. The date
    // is counted in seconds and kept in UTC.
    EXPECT_EQ(decoded.value(),
              (NewsDomainModel { QStringLiteral("42"), QStringLiteral("H"), QStringLiteral("T"),
                                 QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC), true, 3 }));
    // Missing, null and wrongly typed text all give an empty string, so a reader of the record
    // cannot tell these cases apart.
    for (const QJsonValue& text : { removed, QJsonValue(), QJsonValue(5) }) {
        EXPECT_EQ(decodeAs<NewsDomainModel>(withMember(parseJson(news), QStringLiteral("NewsText"), text)).value().text,
                  QString());
    }
    // An unusable "WasRead" becomes absent, not false, so unknown stays distinct from unread.
    EXPECT_EQ(decodeAs<NewsDomainModel>(withMember(parseJson(news), QStringLiteral("WasRead"), QStringLiteral("yes")))
                  .value()
                  .wasRead,
              std::nullopt);
    // Although the record keeps its identifier as text, the JSON must send a number: "42" in
    // quotes fails. "ChannelId" is lenient, so 1.5 does not cost the whole item.
    expectDecodes<NewsDomainModel>(parseJson(news),
                                   {
                                       { "Id", QStringLiteral("42"), false },
                                       { "PublishDate", removed, false },
                                       { "Headline", QJsonValue(), false },
                                       { "ChannelId", 1.5, true },
                                   });
}

TEST(ProfileNewsPromotionTest, PromotionRequiresEverythingButTheImage)
{
    const auto decoded = decodeAs<PromotionDomainModel>(promotion);
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_EQ(decoded.value().urlString, QStringLiteral("https://example.invalid/p"));
    EXPECT_EQ(decoded.value().lastModifiedDate, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    // The image address may be missing, but if it is there it must be text, so 3 fails the
    // promotion. The date has to be a number of seconds; a written date such as 2023-11-14 is not
    // parsed.
    expectDecodes<PromotionDomainModel>(parseJson(promotion),
                                        {
                                            { "ImageUrl", removed, true },
                                            { "ImageUrl", 3, false },
                                            { "ButtonText", removed, false },
                                            { "ShowButton", QStringLiteral("false"), false },
                                            { "LastModifiedDate", QStringLiteral("2023-11-14"), false },
                                        });
    // A missing image is absent, not an empty string.
    EXPECT_EQ(decodeAs<PromotionDomainModel>(withMember(parseJson(promotion), QStringLiteral("ImageUrl"), removed))
                  .value()
                  .imageUrl,
              std::nullopt);
}

} // namespace

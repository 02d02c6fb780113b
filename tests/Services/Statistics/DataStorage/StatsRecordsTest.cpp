// The statistics records, their upload items and the report body.
#include "Library/BusinessLogic/Services/Statistics/DataStorage/PushAuthorization.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/UnixTimeText.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/ZELStatsRealm.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>

#include <thread>

namespace {

// Builds the time in UTC, so that the expected values do not depend on the time zone of the
// machine.
QDateTime at(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

TEST(UnixTimeText, RoundsToTheNearestSecondWithHalvesAwayFromZero)
{
    // The negative rows tell the rounding rules apart: -1.5 s must give -2, where adding a half
    // and rounding down would give -1. A missing date gives "0", the same text as the epoch
    // itself.
    const struct {
        std::optional<QDateTime> date;
        const char* text;
    } cases[] = {
        { at(1'700'000'000'500), "1700000001" },
        { at(1'700'000'000'400), "1700000000" },
        { at(1'700'000'000'000), "1700000000" },
        { at(-1'500), "-2" },
        { at(-1'400), "-1" },
        { std::nullopt, "0" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unixTimeText(c.date), c.text) << c.text;
    }
}

TEST(StatsItems, ANewsReadingCountsWholeSecondsOfItsLength)
{
    RealmNews news;
    news.newsId = "501";
    news._sourceType = 1;
    news.startDate = at(1'700'000'000'600);
    // The length comes from the exact times, not from their rounded texts. The start, 0.6 s past
    // the second, is sent as ...001 and the end would round to ...004, a difference of 3; the true
    // 2.9 s are cut to 2.
    news.endDate = at(1'700'000'003'500); // 2.9 s later

    EXPECT_EQ(
        news.statsDictionary(),
        (QJsonObject {
            { "NewsId", "501" }, { "ReadingTime", "1700000001" }, { "ReadingLengthSec", 2 }, { "SourceTypeId", 1 } }));
}

TEST(StatsItems, ASessionWithBothDatesCarriesItsTimes)
{
    RealmSession session;
    session.connectionType = "WiFi";
    session.startDate = at(1'700'000'000'000);
    // The 499 ms are below a half, so the end rounds down to ...060.
    session.endDate = at(1'700'000'060'499);

    EXPECT_EQ(
        session.statsDictionary(),
        (QJsonObject { { "ConnectionType", "WiFi" }, { "StartTime", "1700000000" }, { "EndTime", "1700000060" } }));
}

TEST(StatsItems, ItemsWithoutBothDatesAreEmpty)
{
    RealmNews unstarted;
    RealmSession running;
    // The epoch is a valid start date. The item is empty because the end is missing, not because
    // the time is zero.
    running.startDate = at(0);
    RealmNews unfinished;
    unfinished.startDate = at(0);

    EXPECT_EQ(unstarted.statsDictionary(), QJsonObject());
    EXPECT_EQ(unfinished.statsDictionary(), QJsonObject());
    EXPECT_EQ(running.statsDictionary(), QJsonObject());
}

TEST(StatsItems, AProductEventAlwaysCarriesItsCodes)
{
    RealmProduct product;
    product.productId = "100001";
    product._eventType = 1;
    product._sourceType = 1;

    EXPECT_EQ(product.statsDictionary(),
              (QJsonObject { { "ProductId", "100001" }, { "EventTypeId", 1 }, { "SourceTypeId", 1 } }));
    // Unlike readings and sessions, a product event needs no dates: an untouched record still
    // gives all three keys, with zeros.
    EXPECT_EQ(RealmProduct().statsDictionary(),
              (QJsonObject { { "ProductId", "0" }, { "EventTypeId", 0 }, { "SourceTypeId", 0 } }));
}

TEST(ZELStatsRealmBody, CarriesTheDeviceDetailsAndOnlyTheListsThatHaveRecords)
{
    ZELStatsRealm report;
    report.id = "GUID-1";
    RealmSession complete;
    complete.startDate = at(1'000);
    complete.endDate = at(2'000);
    // The second session has no dates. It still takes its place in the list, as an empty object.
    report.sessions = { complete, RealmSession() };

    EXPECT_TRUE(report.hasData());
    // The details were not filled in, so each still has its initial text, which equals its key.
    // Comparing the whole object also proves that lists without records leave no key behind.
    EXPECT_EQ(report.toDictionary(),
              (QJsonObject { { "Region", "Region" },
                             { "Language", "Language" },
                             { "Manufacturer", "Manufacturer" },
                             { "Device", "Device" },
                             { "DeviceType", "DeviceType" },
                             { "OS", "OS" },
                             { "AppVersion", "AppVersion" },
                             { "LocalTime", "LocalTime" },
                             { "GUID", "GUID-1" },
                             { "PushNotificationsEnabled", false },
                             { "SessionsStat", QJsonArray { complete.statsDictionary(), QJsonObject() } } }));
    EXPECT_FALSE(ZELStatsRealm().hasData());
    // An empty list is left out altogether and not sent as an empty array.
    EXPECT_FALSE(ZELStatsRealm().toDictionary().contains("NewsReadingsStat"));
}

TEST(ZELStatsRealmBody, LocaleCodesFallBackWhenTheLocaleHasNone)
{
    // The region follows the country and not the language: German as used in Switzerland gives
    // "CH", not "DE".
    EXPECT_EQ(ZELStatsRealm::regionCode(QLocale(QLocale::German, QLocale::Switzerland)), "CH");
    EXPECT_EQ(ZELStatsRealm::languageCode(QLocale(QLocale::German, QLocale::Switzerland)), "de");
    // The C locale belongs to no country or language. The empty result leaves the choice of a
    // fallback to the caller.
    EXPECT_EQ(ZELStatsRealm::regionCode(QLocale::c()), std::nullopt);
    EXPECT_EQ(ZELStatsRealm::languageCode(QLocale::c()), std::nullopt);
}

TEST(ZELStatsRealmBody, FillingTheDeviceDetailsGivesANewIdAndTheTimeOfFilling)
{
    ZELStatsRealm first;
    ZELStatsRealm second;
    first.fillDeviceInfo();
    second.fillDeviceInfo();

    // Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, without the braces that QUuid
    // adds by default.
    static const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    EXPECT_TRUE(uuid.match(first.id).hasMatch()) << first.id.toStdString();
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.deviceType, "IP");
    // The time is text holding Unix seconds. The tolerance of 60 allows for a slow run, while text
    // that is not a number would read as 0 and fail.
    EXPECT_NEAR(first.localTime.toLongLong(), QDateTime::currentSecsSinceEpoch(), 60);
    EXPECT_FALSE(first.manufacturer.isEmpty());
    EXPECT_FALSE(first.os.isEmpty());
}

// A notification centre that answers with a given status, at once on a thread of its own, or
// only when it is destroyed (after the wait has given up). The real Linux centre only knows "not
// determined" and "authorized"; the other statuses need this one.
class ScriptedCenter : public UserNotificationCenter
{
public:
    ScriptedCenter(AuthorizationStatus status, bool answersInTime)
        : status_(status)
        , answersInTime_(answersInTime)
    {
    }
    // Gives the late answer first, when the wait is already over, so whatever the completion uses
    // must outlive the call that passed it in. The thread is then joined, because destroying a
    // joinable std::thread ends the program.
    ~ScriptedCenter() override
    {
        if (pending_) {
            pending_({ status_ });
        }
        if (worker_.joinable()) {
            worker_.join();
        }
    }
    void requestAuthorization(AuthorizationOptions, AuthorizationCompletion) override { }
    void getNotificationSettings(SettingsCompletion completion) override
    {
        if (answersInTime_) {
            // The thread works on its own copies of the status and the completion, and so does not
            // use the centre's members. Answering from another thread lets the caller block while
            // it waits.
            worker_ = std::thread([status = status_, completion] { completion({ status }); });
        } else {
            pending_ = std::move(completion);
        }
    }

private:
    AuthorizationStatus status_;
    bool answersInTime_;
    SettingsCompletion pending_;
    std::thread worker_;
};

TEST(PushAuthorization, OnlyAnAuthorizedAnswerInTimeCounts)
{
    using Status = UserNotificationCenter::AuthorizationStatus;
    // Only the first row may give true. Provisional and ephemeral permissions do not count, and
    // the last row shows that even "authorized" counts for nothing when it comes too late.
    const struct {
        Status status;
        bool answersInTime;
        bool authorized;
    } cases[] = {
        { Status::authorized, true, true },     { Status::provisional, true, false },
        { Status::ephemeral, true, false },     { Status::denied, true, false },
        { Status::notDetermined, true, false }, { Status::authorized, false, false },
    };
    for (const auto& c : cases) {
        // A new centre for each row is destroyed at the end of the pass, so a late answer arrives
        // before the next row begins.
        ScriptedCenter center(c.status, c.answersInTime);
        // The 5000 ms are only an upper limit for an answer that comes at once. The late row can
        // get no answer within its wait, so that one is kept to 50 ms.
        EXPECT_EQ(
            isPushAuthorized(center, c.answersInTime ? std::chrono::milliseconds(5000) : std::chrono::milliseconds(50)),
            c.authorized)
            << static_cast<int>(c.status) << (c.answersInTime ? "" : " late");
    }
}

} // namespace

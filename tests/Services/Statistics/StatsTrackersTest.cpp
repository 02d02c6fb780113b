// Trackers, their records and the network type name.
#include "Library/BusinessLogic/Services/Statistics/NetworkTypeName.h"
#include "Library/BusinessLogic/Services/Statistics/NewsTracker.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/SessionTracker.h"

#include <gtest/gtest.h>

#include <QThread>

namespace {

using K::Stats::EventType;
using K::Stats::SourceType;

// Checks the trackers and the values they turn into, without a store or a network. A tracker is
// given its start, is stopped, and then yields a record that copies its fields under a new id.
// Readings and sessions are finished once they have an end date, while a product event counts as
// finished from construction. The raw codes and the connection name are plain conversions, tested
// at the edges of their ranges and with unknown input.
TEST(StatsCodes, RawValuesOutsideTheRangeGiveNoValue)
{
    EXPECT_EQ(K::Stats::eventTypeFromRawValue(2), EventType::removedFromWatchList);
    EXPECT_EQ(K::Stats::eventTypeFromRawValue(3), std::nullopt);
    EXPECT_EQ(K::Stats::eventTypeFromRawValue(-1), std::nullopt);
    EXPECT_EQ(K::Stats::sourceTypeFromRawValue(1), SourceType::pushNotification);
    EXPECT_EQ(K::Stats::sourceTypeFromRawValue(2), std::nullopt);
}

TEST(NewsTrackerTest, RunsUntilStoppedAndAStopMovesItsEnd)
{
    NewsTracker tracker("501", SourceType::pushNotification);
    tracker.startDate = QDateTime::currentDateTimeUtc();
    EXPECT_FALSE(tracker.isFinished());

    tracker.stop();
    ASSERT_TRUE(tracker.isFinished());
    const QDateTime firstEnd = *tracker.endDate;
    // The clock moves on (millisecond resolution) before the second stop.
    while (QDateTime::currentDateTimeUtc() <= firstEnd) {
        QThread::yieldCurrentThread();
    }
    tracker.stop();
    EXPECT_GT(*tracker.endDate, firstEnd);
}

TEST(NewsTrackerTest, ItsRecordCopiesTheReadingWithANewIdEachTime)
{
    NewsTracker tracker("501", SourceType::pushNotification);
    tracker.startDate = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    tracker.stop();

    // Each call builds a separate record, so storing both would give two rows instead of replacing
    // one. parentId stays empty because a record joins a report only in the store.
    const RealmNews first = tracker.record();
    const RealmNews second = tracker.record();
    EXPECT_EQ(first.newsId, "501");
    EXPECT_EQ(first._sourceType, 1);
    EXPECT_EQ(first.startDate, tracker.startDate);
    EXPECT_EQ(first.endDate, tracker.endDate);
    EXPECT_FALSE(first.parentId);
    EXPECT_EQ(first.id.size(), 36);
    EXPECT_NE(first.id, second.id);
}

TEST(NewsTrackerTest, AnUnstartedReadingUploadsAsAnEmptyItem)
{
    const RealmNews record = NewsTracker("501", SourceType::nonSpecified).record();
    EXPECT_FALSE(record.startDate);
    EXPECT_FALSE(record.endDate);
    // Without dates even the news id is left out of the uploaded item, although the record still
    // holds it.
    EXPECT_EQ(record.statsDictionary(), QJsonObject());
}

TEST(SessionTrackerTest, ItsRecordCarriesTheConnectionAndDates)
{
    SessionTracker tracker("WiFi");
    tracker.startDate = QDateTime::currentDateTimeUtc();
    EXPECT_FALSE(tracker.isFinished());
    tracker.stop();
    EXPECT_TRUE(tracker.isFinished());

    const RealmSession record = tracker.record();
    EXPECT_EQ(record.connectionType, "WiFi");
    EXPECT_EQ(record.startDate, tracker.startDate);
    EXPECT_EQ(record.endDate, tracker.endDate);
}

TEST(ProductTrakerTest, IsFinishedFromTheStartAndCarriesItsCodes)
{
    ProductTraker tracker("100001", SourceType::pushNotification, EventType::addedToWatchList);
    EXPECT_TRUE(tracker.isFinished());
    // A product event has no duration, so stopping it must change nothing about its being
    // finished.
    tracker.stop();
    EXPECT_TRUE(tracker.isFinished());

    const RealmProduct record = tracker.record();
    EXPECT_EQ(record.productId, "100001");
    EXPECT_EQ(record._sourceType, 1);
    EXPECT_EQ(record._eventType, 1);
    EXPECT_NE(record.id, tracker.record().id);
}

TEST(NetworkTypeNameTest, NamesTheConnectionOrTheRadio)
{
    // A reachable connection wins over whatever the radio says. Otherwise the radio constant is
    // translated, which is more than cutting off its prefix: Edge becomes EDGE and eHRPD becomes
    // HRPD. A constant without a translation, such as NR, gives Offline, just as no radio does.
    const struct {
        bool reachable;
        std::optional<QString> radio;
        const char* name;
    } cases[] = {
        { true, "CTRadioAccessTechnologyLTE", "WiFi" },
        { false, "CTRadioAccessTechnologyLTE", "LTE" },
        { false, "CTRadioAccessTechnologyGPRS", "GPRS" },
        { false, "CTRadioAccessTechnologyEdge", "EDGE" },
        { false, "CTRadioAccessTechnologyeHRPD", "HRPD" },
        { false, "CTRadioAccessTechnologyCDMAEVDORevB", "CDMAEVDORevB" },
        { false, "CTRadioAccessTechnologyNR", "Offline" },
        { false, std::nullopt, "Offline" },
        { true, std::nullopt, "WiFi" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetworkTypeName::name(c.reachable, c.radio), c.name) << c.radio.value_or("none").toStdString();
    }
}

} // namespace

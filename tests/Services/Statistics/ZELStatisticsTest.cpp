// The statistics collector against the local service, on a real SQLite file, with the
// application's life cycle driven by a real window.
#include "Services/Common/ContentServiceTest.h"
#include "Services/Statistics/DataStorage/StatsTestSupport.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/BusinessLogic/Services/Statistics/NewsTracker.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Platform/Core/ApplicationLifecycle.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

using K::Stats::EventType;
using K::Stats::SourceType;

// Runs the collector with its real storage and transport, and checks both the requests that reach
// the local service and the rows left in the database. Trackers are handed to the collector, which
// stores their records once they finish; sendStats uploads the pending report and deletes it after
// a success. Minimising and restoring the window ends and starts sessions. A test calls
// collector() first, since the other helpers use the object it creates. With the default interval
// of an hour, uploads happen only where a test causes them.
class ZELStatisticsTest : public ContentServiceTest
{
protected:
    void SetUp() override
    {
        ContentServiceTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before its results are used.
        if (HasFatalFailure()) {
            return;
        }
        signIn();
        ui::Application::shared()->finishLaunching();
        window_.makeKeyAndVisible();
        // Delivers the activation events now, before a collector exists that would take them for a
        // return to the application.
        drain();
    }

    void TearDown() override
    {
        // The collector goes first, so that its timer and any upload still running end before the
        // base class takes down its part.
        collector_.reset();
        ContentServiceTest::TearDown();
    }

    // A collector whose timer does not tick during the test unless asked to.
    ZELStatistics& collector(std::chrono::milliseconds interval = std::chrono::hours(1))
    {
        // The new collector is built before the assignment destroys the previous one. References
        // from earlier calls are invalid afterwards.
        collector_ = std::make_unique<ZELStatistics>(
            std::make_shared<StatisticsContentServiceImpl>(std::make_shared<StatisticsTransportService>(transport_),
                                                           mapper()),
            std::make_shared<StatsStorage>(), interval);
        return *collector_;
    }

    static void drain()
    {
        // Several rounds, because handling one event can post another that only the next round
        // delivers.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void resignActive()
    {
        window_.showMinimized();
        drain();
    }

    void becomeActive()
    {
        window_.showNormal();
        drain();
    }

    // The reports the service received, in order.
    QList<QJsonObject> uploads() const
    {
        QList<QJsonObject> reports;
        for (const QJsonObject& request : requests("POST", "/api/Statistics/Save")) {
            reports.append(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object());
        }
        return reports;
    }

    // Waits until the collector has its answer.
    bool uploadAnswered()
    {
        // Returns at once when no upload is running. That is enough after sendStats, which marks
        // the upload as running before it returns.
        return spinUntil([this] { return !collector_->isUploading(); });
    }

    static QStringList productIds(const QJsonObject& report)
    {
        QStringList ids;
        for (const QJsonValue& item : report.value("ProductsStat").toArray()) {
            ids.append(item.toObject().value("ProductId").toString());
        }
        return ids;
    }

    void trackProduct(const QString& id, EventType event = EventType::opened)
    {
        collector_->trackProductEvent(std::make_shared<ProductTraker>(id, SourceType::nonSpecified, event));
    }

    StatsStoreFixture store_;
    ui::Window window_;
    std::unique_ptr<ZELStatistics> collector_;
};

TEST_F(ZELStatisticsTest, UploadsEveryTenSecondsByDefault)
{
    ZELStatistics& stats = collector(ZELStatistics::kUploadInterval);
    EXPECT_EQ(stats.updateTimer().interval(), 10000);
    EXPECT_TRUE(stats.updateTimer().isActive());
}

TEST_F(ZELStatisticsTest, ATickUploadsThePendingReportAndASuccessDeletesIt)
{
    collector(std::chrono::milliseconds(100));
    trackProduct("2001");

    // Waiting for the request comes first: before the first tick nothing is uploading, so
    // uploadAnswered alone would succeed too early.
    ASSERT_TRUE(spinUntil([this] { return !uploads().isEmpty(); }));
    ASSERT_TRUE(uploadAnswered());

    const QJsonObject report = uploads().first();
    EXPECT_EQ(productIds(report), QStringList { "2001" });
    EXPECT_EQ(header(requests("POST", "/api/Statistics/Save").first(), "Content-Type"), "application/json");
    // The report row and its product are both deleted, so the ticks that follow find nothing to
    // send.
    EXPECT_TRUE(store_.column("ZELStatsRealm", "id").isEmpty());
    EXPECT_TRUE(store_.column("RealmProduct", "id").isEmpty());
    EXPECT_TRUE(store_.log().contains("Statistics sent successfully!"));
}

TEST_F(ZELStatisticsTest, ATickWithAnEmptyStoreOnlyLogs)
{
    collector().sendStats();

    EXPECT_FALSE(collector_->isUploading());
    EXPECT_TRUE(uploads().isEmpty());
    EXPECT_TRUE(store_.log().contains("No available statistics to send"));
}

TEST_F(ZELStatisticsTest, TheFirstSessionStartsWithoutAnUploadAndLaterCallsUpload)
{
    ZELStatistics& stats = collector();
    stats.startSession();
    ASSERT_TRUE(stats.sessionTracker());
    EXPECT_EQ(stats.sessionTracker()->connectionType, "WiFi");
    EXPECT_TRUE(stats.sessionTracker()->startDate);
    trackProduct("2001");
    // Gives an unwanted upload the chance to show itself. The first startSession must not send,
    // and neither must storing a product event.
    drain();
    EXPECT_TRUE(uploads().isEmpty());

    // Holds on to the tracker so that the comparison below is by object: an equal but new session
    // would fail it.
    const auto session = stats.sessionTracker();
    stats.startSession();
    ASSERT_TRUE(uploadAnswered());
    EXPECT_EQ(uploads().size(), 1);
    EXPECT_EQ(stats.sessionTracker(), session) << "a later call keeps the running session";
}

TEST_F(ZELStatisticsTest, LeavingAndComingBackStoresTheSessionAndStartsANewOne)
{
    ZELStatistics& stats = collector();
    stats.startSession();
    const auto first = stats.sessionTracker();

    resignActive();
    EXPECT_FALSE(stats.sessionTracker());
    EXPECT_TRUE(first->isFinished());
    EXPECT_EQ(store_.column("RealmSession", "connectionType"), QStringList { "WiFi" });
    // The column name is placed in the SELECT as it stands, so an expression works too; SQLite
    // returns 1 when the end date is set.
    EXPECT_EQ(store_.column("RealmSession", "endDate IS NOT NULL"), QStringList { "1" });

    becomeActive();
    ASSERT_TRUE(stats.sessionTracker());
    EXPECT_NE(stats.sessionTracker(), first);
    // Equality is allowed because both times may fall in the same millisecond.
    EXPECT_GE(*stats.sessionTracker()->startDate, *first->endDate);
    ASSERT_TRUE(uploadAnswered());
    ASSERT_EQ(uploads().size(), 1);
    const QJsonArray sessions = uploads().first().value("SessionsStat").toArray();
    // Only the finished session is in the report. The one just started is still held by the
    // collector and not yet stored.
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].toObject().value("ConnectionType"), "WiFi");
}

TEST_F(ZELStatisticsTest, QuittingStoresTheRunningSession)
{
    ZELStatistics& stats = collector();
    stats.startSession();
    // Emits the signal directly, which runs the collector's quit handling without ending the test
    // program.
    emit ApplicationLifecycle::shared()->willTerminate();

    EXPECT_FALSE(stats.sessionTracker());
    EXPECT_EQ(store_.column("RealmSession", "endDate IS NOT NULL"), QStringList { "1" });
}

TEST_F(ZELStatisticsTest, AProductEventEndsTheRunningReadingAndStoresBoth)
{
    ZELStatistics& stats = collector();
    auto news = std::make_shared<NewsTracker>("501", SourceType::pushNotification);
    stats.startNewsTracking(news);
    ASSERT_TRUE(news->startDate);
    EXPECT_FALSE(QFileInfo::exists(store_.databasePath())) << "nothing is stored while the reading runs";

    // The event finishes the waiting reading as well, so one call leaves a row in each of the two
    // tables.
    trackProduct("2001", EventType::addedToWatchList);

    EXPECT_TRUE(news->isFinished());
    EXPECT_EQ(store_.column("RealmNews", "newsId"), QStringList { "501" });
    EXPECT_EQ(store_.column("RealmNews", "endDate IS NOT NULL"), QStringList { "1" });
    EXPECT_EQ(store_.column("RealmProduct", "_eventType"), QStringList { "1" });
}

TEST_F(ZELStatisticsTest, FinishingWithNothingWaitingStoresNothing)
{
    ZELStatistics& stats = collector();
    stats.startNewsTracking(std::make_shared<NewsTracker>("501", SourceType::nonSpecified));
    stats.finishActiveTrackers();
    // A record gets a new id each time it is made, so storing the reading again would show up as a
    // second row.
    stats.finishActiveTrackers();

    EXPECT_EQ(store_.column("RealmNews", "newsId"), QStringList { "501" });
}

// Error answers keep the report; the next upload sends it again under the same "GUID" with the
// records stored meanwhile, and its success deletes it.
TEST_F(ZELStatisticsTest, AnErrorAnswerKeepsTheReportForTheNextUpload)
{
    // Each round ends with an empty store, so the next status starts from the same state with a
    // new collector.
    for (const int status : { 500, 503, 429 }) {
        SCOPED_TRACE(status);
        ZELStatistics& stats = collector();
        trackProduct("2001");
        fault("POST", "/api/Statistics/Save", status);
        // Drops the requests of the previous round, so that the two uploads counted below are this
        // round's own.
        clearRequests();

        stats.sendStats();
        ASSERT_TRUE(uploadAnswered());
        // The report row outlives the failure, and with it the id that the next upload repeats as
        // its GUID.
        ASSERT_EQ(store_.column("ZELStatsRealm", "id").size(), 1);
        EXPECT_EQ(store_.column("RealmProduct", "productId"), QStringList { "2001" });
        const QString log = store_.log();
        EXPECT_TRUE(log.contains("Failed to send statistics: ")) << log.toStdString();

        trackProduct("2002");
        stats.sendStats();
        ASSERT_TRUE(uploadAnswered());

        const QList<QJsonObject> sent = uploads();
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[1].value("GUID"), sent[0].value("GUID"));
        // The retry reads the store again instead of resending the old body, so 2002 joins 2001 in
        // the same report.
        EXPECT_EQ(productIds(sent[1]), (QStringList { "2001", "2002" }));
        EXPECT_TRUE(store_.column("ZELStatsRealm", "id").isEmpty());
        EXPECT_TRUE(store_.column("RealmProduct", "id").isEmpty());
    }
}

TEST_F(ZELStatisticsTest, RecordsStoredDuringAnUploadSurviveItsSuccess)
{
    ZELStatistics& stats = collector();
    trackProduct("2001");
    // Holds back one answer, which keeps the first upload open while another record is stored and
    // a second send is tried.
    hold("POST", "/api/Statistics/Save", 1);

    stats.sendStats();
    ASSERT_TRUE(stats.isUploading());
    trackProduct("2002");
    stats.sendStats(); // a tick while the first upload waits sends nothing
    release();
    ASSERT_TRUE(uploadAnswered());

    EXPECT_EQ(uploads().size(), 1);
    // The success deletes what the sent report carried, which was 2001 alone. 2002 stays without a
    // parent, free for the next report.
    EXPECT_EQ(store_.column("RealmProduct", "productId"), QStringList { "2002" });
    EXPECT_EQ(store_.column("RealmProduct", "parentId"), QStringList { "<null>" });

    stats.sendStats();
    ASSERT_TRUE(uploadAnswered());
    const QList<QJsonObject> sent = uploads();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(productIds(sent[1]), QStringList { "2002" });
    // The first report was deleted with its success, so 2002 goes out under a new id.
    EXPECT_NE(sent[1].value("GUID"), sent[0].value("GUID"));
}

} // namespace

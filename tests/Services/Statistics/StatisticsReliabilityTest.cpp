// Nothing is lost when the application is killed in the middle of an upload: a child process (this
// test program again, running the collector alone) is killed with SIGKILL while the local service
// holds back its answer, then started again on the same store.
#include "Services/Network/LocalServiceFixture.h"
#include "Services/Statistics/DataStorage/StatsTestSupport.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Session/SessionTokenRenewal.h"
#include "Library/BusinessLogic/Network/User/UserTransportService.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Platform/Core/InMemoryKeychain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kChildFolder = "STATS_CHILD_FOLDER";
constexpr const char* kChildBaseUrl = "STATS_CHILD_BASE_URL";
constexpr const char* kChildCaFile = "STATS_CHILD_CA_FILE";
constexpr const char* kChildRun = "STATS_CHILD_RUN";
constexpr const char* kChildRecordLimit = "STATS_CHILD_RECORD_LIMIT";
constexpr const char* kChildTest = "StatisticsReliabilityChild.RunsTheCollectorUntilKilled";

// The child: signs in, then stores one product event every 50 ms (up to the limit, if one is
// given) and prints "stored <product id>" once it is in the store, while the collector uploads
// every 200 ms. It runs until it is killed, or ends by itself after a minute should its parent
// be gone.
TEST(StatisticsReliabilityChild, RunsTheCollectorUntilKilled)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of the reliability test";
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + QSslCertificate::fromPath(qEnvironmentVariable(kChildCaFile)));
    QSslConfiguration::setDefaultConfiguration(tls);
    auto transport = std::make_shared<NetworkTransport>(qEnvironmentVariable(kChildBaseUrl),
                                                        std::make_shared<SessionTokenRenewal>());
    NetworkTransport::setShared(transport);
    NetworkReachability::setForcedConnected(true);
    Keychain::setShared(std::make_shared<InMemoryKeychain>());
    Logger::configure(
        { QDir(folder).filePath("child-log.txt"), std::make_shared<DiscardingSystemLogSink>(), {}, nullptr });
    DBMigrationManager::setup(folder);

    UserTransportService users(transport);
    const StreamEvent<QJsonValue> token = awaitEvent(
        users.requestToken("statistics-reliability", QStringLiteral("subscriber@example.com"), std::nullopt));
    ASSERT_TRUE(token.value);
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey),
                           token.value->toObject().value("access_token").toString());

    ZELStatistics collector(
        std::make_shared<StatisticsContentServiceImpl>(std::make_shared<StatisticsTransportService>(transport),
                                                       NativeJSONMapper(JSONDecoder::secondsSince1970())),
        std::make_shared<StatsStorage>(), std::chrono::milliseconds(200));

    const QString run = qEnvironmentVariable(kChildRun);
    const int limit = qEnvironmentVariableIntValue(kChildRecordLimit);
    int stored = 0;
    QTimer events;
    QObject::connect(&events, &QTimer::timeout, [&] {
        if (limit > 0 && stored >= limit) {
            return;
        }
        const QString productId = run + QLatin1Char('-') + QString::number(++stored);
        collector.trackProductEvent(std::make_shared<ProductTraker>(productId, K::Stats::SourceType::nonSpecified,
                                                                    K::Stats::EventType::opened));
        std::printf("stored %s\n", qPrintable(productId));
        std::fflush(stdout);
    });
    events.start(50);
    spinUntil([] { return false; }, 60000);
}

class StatisticsReliabilityTest : public LocalServiceTest
{
protected:
    void TearDown() override
    {
        for (QProcess* child : { &first_, &second_ }) {
            child->kill();
            child->waitForFinished();
        }
        LocalServiceTest::TearDown();
    }

    void startChild(QProcess& child, const char* run, int recordLimit)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildFolder, folder_.path());
        environment.insert(kChildBaseUrl, service_->httpsBaseUrl());
        environment.insert(kChildCaFile, service_->caFile());
        environment.insert(kChildRun, run);
        environment.insert(kChildRecordLimit, QString::number(recordLimit));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&child, &QProcess::readyReadStandardOutput, [this, &child] { readLines(child); });
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=") + kChildTest });
        ASSERT_TRUE(child.waitForStarted());
    }

    void readLines(QProcess& child)
    {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith("stored ")) {
                stored_.insert(line.mid(7));
            }
        }
    }

    QList<QJsonObject> uploads() const
    {
        QList<QJsonObject> reports;
        for (const QJsonObject& request : requests("POST", "/api/Statistics/Save")) {
            reports.append(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object());
        }
        return reports;
    }

    // The reports the service accepted.
    QList<QJsonObject> accepted() const
    {
        QList<QJsonObject> reports;
        for (const QJsonValue& report :
             QJsonDocument::fromJson(service_->control("GET", "/_control/statistics").body).array()) {
            reports.append(report.toObject());
        }
        return reports;
    }

    static QSet<QString> productIds(const QList<QJsonObject>& reports)
    {
        QSet<QString> ids;
        for (const QJsonObject& report : reports) {
            for (const QJsonValue& item : report.value("ProductsStat").toArray()) {
                ids.insert(item.toObject().value("ProductId").toString());
            }
        }
        return ids;
    }

    QTemporaryDir folder_;
    QProcess first_;
    QProcess second_;
    QSet<QString> stored_;
};

TEST_F(StatisticsReliabilityTest, AKillDuringAnUploadLosesNothing)
{
    StatsStoreFixture store; // reads the child's file; the folder is the child's
    DBMigrationManager::setup(folder_.path());

    startChild(first_, "first", 0);
    ASSERT_TRUE(spinUntil([this] { return accepted().size() >= 2; }));
    // From here on every upload waits five seconds for its answer. The request log is cleared
    // after arming, so whatever it shows next arrived under the delay.
    delay("POST", "/api/Statistics/Save", 5000, -1);
    ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
    ASSERT_TRUE(spinUntil([this] { return !uploads().isEmpty(); }));
    first_.kill();
    ASSERT_TRUE(first_.waitForFinished());
    readLines(first_);

    const QList<QJsonObject> interruptedUploads = uploads();
    ASSERT_EQ(interruptedUploads.size(), 1) << "one upload at a time";
    const QJsonObject interrupted = interruptedUploads.first();
    const QJsonValue interruptedGuid = interrupted.value("GUID");
    const QSet<QString> interruptedIds = productIds({ interrupted });
    ASSERT_FALSE(interruptedIds.isEmpty());

    // Nothing was deleted that an answered upload did not carry; the interrupted report is whole.
    QList<QJsonObject> answered = accepted();
    answered.removeIf([&](const QJsonObject& report) { return report.value("GUID") == interruptedGuid; });
    const QSet<QString> answeredIds = productIds(answered);
    const QStringList kept = store.column("RealmProduct", "productId");
    const QSet<QString> keptIds(kept.begin(), kept.end());
    EXPECT_TRUE((stored_ - answeredIds).subtract(keptIds).isEmpty());
    EXPECT_TRUE(QSet<QString>(interruptedIds).subtract(keptIds).isEmpty());
    EXPECT_EQ(store.column("ZELStatsRealm", "id"), QStringList { interruptedGuid.toString() });

    ASSERT_EQ(service_->control("POST", "/_control/clear").status, 200);
    startChild(second_, "second", 20);
    ASSERT_TRUE(spinUntil([this] {
        return stored_.size() > 0 && QSet<QString>(stored_).subtract(productIds(accepted())).isEmpty()
            && std::count_if(stored_.begin(), stored_.end(), [](const QString& id) { return id.startsWith("second"); })
            == 20;
    })) << "not every stored record reached the service";

    // The interrupted report went out again under its own id, with everything it carried.
    const QList<QJsonObject> afterRestart = uploads().mid(1);
    ASSERT_FALSE(afterRestart.isEmpty());
    EXPECT_EQ(afterRestart.first().value("GUID"), interruptedGuid);
    EXPECT_TRUE(QSet<QString>(interruptedIds).subtract(productIds({ afterRestart.first() })).isEmpty());
}

} // namespace

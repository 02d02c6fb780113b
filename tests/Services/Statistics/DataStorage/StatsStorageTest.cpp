// The statistics store on a real SQLite file.
#include "Services/Statistics/DataStorage/StatsTestSupport.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"

#include <QDir>

namespace {

// Drives a StatsStorage through its three operations, add, zelStats and deleteWith, and checks the
// outcome both in the returned report and in the rows of the SQLite file. Records enter with add,
// the next zelStats gathers them under one report and writes that report's id into their parentId,
// and deleteWith removes what a given copy of the report lists. The helpers build records with
// fresh ids, so records collide only when a test adds one twice. The file location and the log are
// process-wide settings, held by the fixture for the length of a test.
RealmNews reading(const QString& newsId)
{
    RealmNews record;
    record.id = RealmObject::newId();
    record.newsId = newsId;
    record.startDate = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    record.endDate = record.startDate->addSecs(30);
    record._sourceType = 1;
    return record;
}

RealmSession session(const QString& connectionType)
{
    RealmSession record;
    record.id = RealmObject::newId();
    record.connectionType = connectionType;
    // The 250 ms part makes a store that rounds to whole seconds fail the round trip. endDate
    // stays unset, which covers the empty date as well.
    record.startDate = QDateTime::fromMSecsSinceEpoch(1'700'000'000'250, Qt::UTC);
    return record;
}

RealmProduct product(const QString& productId)
{
    RealmProduct record;
    record.id = RealmObject::newId();
    record.productId = productId;
    // Differs from the column default of 0, so a lost value shows. _sourceType is left alone and
    // has to come back as 0.
    record._eventType = 2;
    return record;
}

// Keeps the order of the list, so comparing two results checks the order of the records as well as
// their identity.
template<typename Record>
QStringList idsOf(const QList<Record>& records)
{
    QStringList ids;
    for (const Record& record : records) {
        ids.append(record.id);
    }
    return ids;
}

class StatsStorageTest : public ::testing::Test
{
protected:
    // Declared before the storage so that the database path is set when the storage is
    // constructed, and destroyed after it.
    StatsStoreFixture store;
    StatsStorage storage;
};

TEST_F(StatsStorageTest, ANewFileHasTheSchemaVersionAndOneTablePerRecordType)
{
    storage.add(QList<RealmProduct> { product("2001") });

    EXPECT_TRUE(QFileInfo(store.dir.filePath("default.realm")).isFile());
    EXPECT_EQ(store.column("pragma_user_version", "user_version"), QStringList { "2" });
    // Rows of sqlite_master come back in rowid order, so the expected list also fixes the order in
    // which the tables are created. The filter drops the index rows that SQLite adds for text
    // primary keys.
    EXPECT_EQ(store.column("sqlite_master", "name", "WHERE type = 'table'"),
              (QStringList { "ZELStatsRealm", "RealmNews", "RealmSession", "RealmProduct" }));
    EXPECT_EQ(store.column("RealmProduct", "productId"), QStringList { "2001" });
}

TEST_F(StatsStorageTest, AnEmptyStoreHasNoReportAndStoresNone)
{
    EXPECT_FALSE(storage.zelStats());
    // The query itself has to succeed, so the read must have created the tables while adding no
    // report row.
    EXPECT_TRUE(store.column("ZELStatsRealm", "id").isEmpty());
}

TEST_F(StatsStorageTest, RecordsRoundTripWithTheirProperties)
{
    const RealmNews news = reading("501");
    const RealmSession running = session("WiFi");
    const RealmProduct event = product("100001");
    storage.add(QList<RealmNews> { news });
    storage.add(QList<RealmSession> { running });
    storage.add(QList<RealmProduct> { event });

    const std::optional<ZELStatsRealm> report = storage.zelStats();
    ASSERT_TRUE(report);
    ASSERT_EQ(report->news.size(), 1);
    EXPECT_EQ(report->news[0].newsId, "501");
    EXPECT_EQ(report->news[0].startDate, news.startDate);
    EXPECT_EQ(report->news[0].endDate, news.endDate);
    EXPECT_EQ(report->news[0]._sourceType, 1);
    ASSERT_EQ(report->sessions.size(), 1);
    EXPECT_EQ(report->sessions[0].connectionType, "WiFi");
    EXPECT_EQ(report->sessions[0].startDate, running.startDate) << "milliseconds survive";
    EXPECT_FALSE(report->sessions[0].endDate);
    ASSERT_EQ(report->products.size(), 1);
    EXPECT_EQ(report->products[0].productId, "100001");
    EXPECT_EQ(report->products[0]._eventType, 2);
    EXPECT_EQ(report->products[0]._sourceType, 0);
}

TEST_F(StatsStorageTest, RepeatedReadsListEachRecordOnceAndAttachItToTheReport)
{
    const QList<RealmNews> readings { reading("501"), reading("502") };
    storage.add(readings);

    std::optional<ZELStatsRealm> report;
    // The first read creates the report and attaches both readings. The later two must find that
    // same report, neither adding a second row nor listing a reading twice.
    for (int read = 0; read < 3; ++read) {
        report = storage.zelStats();
        ASSERT_TRUE(report);
    }
    EXPECT_EQ(idsOf(report->news), idsOf(readings));
    EXPECT_EQ(store.column("RealmNews", "parentId"), QStringList(2, report->id));
    EXPECT_EQ(store.column("ZELStatsRealm", "id"), QStringList { report->id });
    // A UUID without braces: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(report->id.size(), 36);
    EXPECT_EQ(report->id, report->id.toUpper());
}

TEST_F(StatsStorageTest, ARecordStoredAfterAReadJoinsTheSameReportNextTime)
{
    storage.add(QList<RealmNews> { reading("501") });
    const std::optional<ZELStatsRealm> first = storage.zelStats();
    ASSERT_TRUE(first);

    const RealmSession later = session("WiFi");
    storage.add(QList<RealmSession> { later });
    const std::optional<ZELStatsRealm> second = storage.zelStats();

    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, first->id);
    EXPECT_EQ(second->localTime, first->localTime) << "device details are taken once";
    // The second read must add the session without dropping or repeating the reading that the
    // first read attached.
    EXPECT_EQ(idsOf(second->news), idsOf(first->news));
    EXPECT_EQ(idsOf(second->sessions), QStringList { later.id });
}

TEST_F(StatsStorageTest, DeletingASentReportRemovesExactlyWhatItCarried)
{
    storage.add(QList<RealmProduct> { product("2001"), product("2002") });
    const std::optional<ZELStatsRealm> sent = storage.zelStats();
    ASSERT_TRUE(sent);
    // Stored while the report was on its way; one of them is attached by another read.
    storage.add(QList<RealmProduct> { product("2003") });
    // Attaches 2003 to the stored report, while the copy in sent still lists just 2001 and 2002.
    // 2004 is added afterwards and has no parent yet.
    ASSERT_TRUE(storage.zelStats());
    storage.add(QList<RealmProduct> { product("2004") });

    // Deletion goes by the lists in the copy passed in, not by parentId. With parentId as the
    // guide, 2003 would be lost although it was not in the report that was sent.
    storage.deleteWith(*sent);

    EXPECT_TRUE(store.column("ZELStatsRealm", "id").isEmpty());
    EXPECT_EQ(store.column("RealmProduct", "productId"), (QStringList { "2003", "2004" }));
    // The report row is gone, so 2003 must be detached from it; otherwise the next read could not
    // gather it into a new report.
    EXPECT_EQ(store.column("RealmProduct", "parentId"), (QStringList { "<null>", "<null>" }));
    const std::optional<ZELStatsRealm> next = storage.zelStats();
    ASSERT_TRUE(next);
    EXPECT_NE(next->id, sent->id);
    EXPECT_EQ(next->products.size(), 2);
}

TEST_F(StatsStorageTest, AddingARecordWithAStoredIdReplacesIt)
{
    RealmProduct event = product("2001");
    storage.add(QList<RealmProduct> { event, product("2002") });
    event.productId = "2009";
    storage.add(QList<RealmProduct> { event });

    // The changed record keeps its first place, so its rowid survives. Deleting and inserting the
    // row anew would give the order 2002, 2009.
    EXPECT_EQ(store.column("RealmProduct", "productId"), (QStringList { "2009", "2002" }));
}

TEST_F(StatsStorageTest, AReplacedRecordStaysInTheReportsList)
{
    RealmProduct event = product("2001");
    storage.add(QList<RealmProduct> { event });
    const std::optional<ZELStatsRealm> first = storage.zelStats();
    ASSERT_TRUE(first);
    event.productId = "2009";
    // This copy has no parentId, since the read attached the stored row and not the local object.
    // Storing it again must neither drop the record from the report nor list it twice.
    storage.add(QList<RealmProduct> { event });

    const std::optional<ZELStatsRealm> second = storage.zelStats();
    ASSERT_TRUE(second);
    ASSERT_EQ(second->products.size(), 1);
    EXPECT_EQ(second->products[0].productId, "2009");
}

// A file that is not a database, and one written by a newer version, do not open: every
// operation logs and does nothing, and the file is left as it is.
TEST_F(StatsStorageTest, AnUnusableFileIsLoggedAndLeftAlone)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        { "not a database",
          [](const QString& path) {
              QFile file(path);
              ASSERT_TRUE(file.open(QIODevice::WriteOnly));
              // Long enough to be read as a database page, but without the header that SQLite
              // expects at the start of a file.
              file.write(QByteArray(4096, 'x'));
          } },
        { "newer schema",
          [](const QString& path) {
              {
                  // The handle lives in an inner scope because a connection may be removed only
                  // after the last object using it is gone.
                  QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "stats-newer");
                  database.setDatabaseName(path);
                  ASSERT_TRUE(database.open());
                  // One above the version 2 that the storage writes itself.
                  QSqlQuery(database).exec("PRAGMA user_version = 3");
              }
              QSqlDatabase::removeDatabase("stats-newer");
          } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves both the database path and the log to a new folder for each case, so the count of
        // log entries starts from zero. The storage was constructed earlier and still has to
        // follow the new path.
        StatsStoreFixture own;
        c.make(own.databasePath());
        const QByteArray before = [&] {
            QFile file(own.databasePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        storage.add(QList<RealmNews> { reading("501") });
        EXPECT_FALSE(storage.zelStats());
        storage.deleteWith(ZELStatsRealm {});

        const QString log = own.log();
        // One failed opening for each of the three calls above. A call that gave up silently, or
        // one that tried twice, would change the count.
        EXPECT_EQ(log.count("Failed to instantiate Realm DB"), 3) << log.toStdString();
        for (const char* operation : { "add", "zelStats", "deleteWith" }) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(operation))) << operation;
        }
        QFile file(own.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

TEST_F(StatsStorageTest, AnOlderFileIsBroughtUpToDateWithoutLosingRecords)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "stats-older");
        database.setDatabaseName(store.databasePath());
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        // A version 1 file with just this table, which lacks the _eventType and _sourceType
        // columns. The record below has a null parentId, so the first read should pick it up.
        ASSERT_TRUE(query.exec("CREATE TABLE RealmProduct (id TEXT NOT NULL PRIMARY KEY, parentId TEXT, "
                               "productId TEXT NOT NULL DEFAULT '0')"));
        ASSERT_TRUE(query.exec("INSERT INTO RealmProduct (id, productId) VALUES ('OLD-1', '2001')"));
        ASSERT_TRUE(query.exec("PRAGMA user_version = 1"));
    }
    QSqlDatabase::removeDatabase("stats-older");

    // The first operation on the file, so the upgrade has to happen while it opens, before the
    // products are read.
    const std::optional<ZELStatsRealm> report = storage.zelStats();

    ASSERT_TRUE(report);
    ASSERT_EQ(report->products.size(), 1);
    EXPECT_EQ(report->products[0].id, "OLD-1");
    EXPECT_EQ(report->products[0]._eventType, 0) << "an added column takes its default";
    EXPECT_EQ(store.column("pragma_user_version", "user_version"), QStringList { "2" });
}

TEST_F(StatsStorageTest, AMissingFolderIsCreated)
{
    // Neither a nor a/b exists yet, so more than one level of folders has to be created before
    // SQLite can open the file.
    DBMigrationManager::setup(store.dir.filePath("a/b"));
    storage.add(QList<RealmProduct> { product("2001") });
    EXPECT_TRUE(QFileInfo(store.dir.filePath("a/b/default.realm")).isFile());
}

} // namespace

// Who may read the statistics database: its file, its folder and SQLite's side files are this
// user's only, under the usual umask 022.
#include "Services/Statistics/DataStorage/StatsTestSupport.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsDatabase.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "support/FileModes.h"

#include <QDir>

namespace {

// Makes a record with a fresh id each time, so that stored records do not clash on it.
RealmProduct product(const QString& productId)
{
    RealmProduct record;
    record.id = RealmObject::newId();
    record.productId = productId;
    return record;
}

// Stores one record in its own transaction and gives the modes of the side files while the
// transaction is open (-1 for one that does not exist).
struct SideFileModes {
    int journal = -1;
    int wal = -1;
    int shm = -1;
};

SideFileModes storeAndLook(QSqlDatabase& database, const QString& path)
{
    SideFileModes modes;
    // The modes are read inside the transaction because, in SQLite's default mode, the rollback
    // journal is deleted at the commit. Looking after write() returns would find no journal.
    EXPECT_TRUE(StatsDatabase::write(database, [&] {
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO RealmProduct (id, productId) VALUES (?, '2001')"));
        insert.addBindValue(RealmObject::newId());
        const bool inserted = insert.exec();
        // Read after the insert, since SQLite creates the journal only when the transaction first
        // writes.
        modes = { fileMode(path + QStringLiteral("-journal")), fileMode(path + QStringLiteral("-wal")),
                  fileMode(path + QStringLiteral("-shm")) };
        return inserted;
    }));
    return modes;
}

} // namespace

TEST(StatsDatabaseFiles, ANewDatabaseAndItsSideFilesAreThisUsersOnly)
{
    // Has to be in force before anything is created. With umask 022 a folder made with the usual
    // 0777 ends up 0755 and a file made with 0666 ends up 0644, so the modes expected below need
    // deliberate restriction.
    ScopedUmask umask;
    StatsStoreFixture store;
    const QString folder = store.dir.filePath(QStringLiteral("data/app"));
    // The folder is set before the default configuration is read, as the file path is taken from
    // that configuration.
    DBMigrationManager::setup(folder);
    const StatsDatabaseConfiguration configuration = DBMigrationManager::defaultConfiguration();

    // Storing a record makes sure that the database file exists before its mode is checked.
    StatsStorage().add(QList<RealmProduct> { product("2001") });
    EXPECT_EQ(fileMode(configuration.filePath), 0600);
    EXPECT_EQ(fileMode(folder), 0700);

    std::optional<QSqlDatabase> database = StatsDatabase::open(configuration);
    ASSERT_TRUE(database);
    // A journal that was never created would give -1, so this also proves that one was seen.
    EXPECT_EQ(storeAndLook(*database, configuration.filePath).journal, 0600);

    // In WAL mode SQLite writes to the -wal and -shm files instead of a journal, so a second
    // record is needed to look at those two.
    ASSERT_TRUE(QSqlQuery(*database).exec(QStringLiteral("PRAGMA journal_mode=WAL")));
    const SideFileModes wal = storeAndLook(*database, configuration.filePath);
    EXPECT_EQ(wal.wal, 0600);
    EXPECT_EQ(wal.shm, 0600);
    database->close();
}

TEST(StatsDatabaseFiles, FilesLeftOpenByAnEarlierVersionAreRestrictedAndKept)
{
    ScopedUmask umask;
    StatsStoreFixture store;
    const QString folder = store.dir.filePath(QStringLiteral("data/app"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Sets the wide mode explicitly, so the starting point does not depend on how the folder was
    // created.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    DBMigrationManager::setup(folder);
    const QString path = DBMigrationManager::defaultConfiguration().filePath;
    // An earlier version's file, with a record, and its side files in WAL mode.
    {
        QSqlDatabase earlier = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stats-earlier"));
        earlier.setDatabaseName(path);
        ASSERT_TRUE(earlier.open());
        QSqlQuery query(earlier);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE RealmProduct (id TEXT NOT NULL PRIMARY KEY, parentId TEXT, "
                                              "productId TEXT NOT NULL DEFAULT '0')")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO RealmProduct (id, productId) VALUES ('OLD-1', '2001')")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 1")));
    }
    // Qt wants every database and query object of a connection gone before it is removed, which is
    // why they live in the block above.
    QSqlDatabase::removeDatabase(QStringLiteral("stats-earlier"));
    for (const QString& file : { path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm") }) {
        // SQLite normally deletes both side files when the last connection closes, so they may be
        // missing here.
        if (QFile::exists(file)) {
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        }
    }
    // Puts back an empty -wal file that others can read, so that at least one side file is too
    // open when the storage starts. Being empty, it holds no changes, and the stored record is
    // unaffected.
    ASSERT_TRUE(writeFileWithMode(path + QStringLiteral("-wal"), {}, 0644));

    const std::optional<ZELStatsRealm> report = StatsStorage().zelStats();

    ASSERT_TRUE(report);
    // Stops here if the record was lost, because first() must not be called on an empty list.
    ASSERT_EQ(report->products.size(), 1);
    EXPECT_EQ(report->products.first().id, QStringLiteral("OLD-1"));
    EXPECT_EQ(fileMode(folder), 0700);
    for (const QString& file : { path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm") }) {
        // A missing file would give -1, so both side files must also exist at this point.
        EXPECT_EQ(fileMode(file), 0600) << file.toStdString();
    }
}

/*
 * Keeps news, session and product records in SQLite and gathers them into one report at a time.
 * The add overloads save records through upsert; zelStats loads the first stored report or starts
 * a new one, collects the waiting records and links them to it by parentId; deleteWith takes a
 * report that zelStats returned and removes it with the records it carried. Mapping supplies the
 * columns of each type, so the same templates serve all four tables. The methods share state only
 * through those tables.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/DBMigrationManager.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsDatabase.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/UnixTimeText.h"
#include "Library/Logger/Logger.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>

namespace {

// No date becomes a typed null, not 0, since 0 would read back as the first moment of 1970.
QVariant dateValue(const std::optional<QDateTime>& date)
{
    return date ? QVariant(secondsSince1970(*date)) : QVariant(QMetaType(QMetaType::Double));
}

// Rounds instead of cutting, because a fraction such as .123 has no exact binary form:
// 1700000000.123 times 1000 may land just under 1700000000123, and llround brings the millisecond
// back.
std::optional<QDateTime> dateFrom(const QVariant& value)
{
    if (value.isNull()) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(std::llround(value.toDouble() * 1000.0), Qt::UTC);
}

QVariant optionalText(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant(QMetaType(QMetaType::QString));
}

std::optional<QString> optionalTextFrom(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// How each record type maps to its table. The column lists are fixed here; values are always
// bound.
template<typename Record>
struct Mapping;

// The three functions must keep the same column order, and read starts at 2 because select puts id
// and parentId at 0 and 1. Here newsId is at 2 and _sourceType at 5. A new column needs the same
// place in all three.
template<>
struct Mapping<RealmNews> {
    static constexpr const char* table = "RealmNews";
    static QStringList columns()
    {
        return { QStringLiteral("newsId"), QStringLiteral("startDate"), QStringLiteral("endDate"),
                 QStringLiteral("_sourceType") };
    }
    static QVariantList values(const RealmNews& r)
    {
        return { r.newsId, dateValue(r.startDate), dateValue(r.endDate), r._sourceType };
    }
    static RealmNews read(const QSqlQuery& q)
    {
        RealmNews r;
        r.newsId = q.value(2).toString();
        r.startDate = dateFrom(q.value(3));
        r.endDate = dateFrom(q.value(4));
        r._sourceType = q.value(5).toInt();
        return r;
    }
};

template<>
struct Mapping<RealmSession> {
    static constexpr const char* table = "RealmSession";
    static QStringList columns()
    {
        return { QStringLiteral("connectionType"), QStringLiteral("startDate"), QStringLiteral("endDate") };
    }
    static QVariantList values(const RealmSession& r)
    {
        return { r.connectionType, dateValue(r.startDate), dateValue(r.endDate) };
    }
    static RealmSession read(const QSqlQuery& q)
    {
        RealmSession r;
        r.connectionType = q.value(2).toString();
        r.startDate = dateFrom(q.value(3));
        r.endDate = dateFrom(q.value(4));
        return r;
    }
};

template<>
struct Mapping<RealmProduct> {
    static constexpr const char* table = "RealmProduct";
    static QStringList columns()
    {
        return { QStringLiteral("productId"), QStringLiteral("_sourceType"), QStringLiteral("_eventType") };
    }
    static QVariantList values(const RealmProduct& r) { return { r.productId, r._sourceType, r._eventType }; }
    static RealmProduct read(const QSqlQuery& q)
    {
        RealmProduct r;
        r.productId = q.value(2).toString();
        r._sourceType = q.value(3).toInt();
        r._eventType = q.value(4).toInt();
        return r;
    }
};

// Holds the report's own details only. Its news, sessions and products stay in their own tables,
// tied to it by parentId, so read leaves the three lists empty for zelStats to fill.
template<>
struct Mapping<ZELStatsRealm> {
    static constexpr const char* table = "ZELStatsRealm";
    static QStringList columns()
    {
        return {
            QStringLiteral("region"),     QStringLiteral("language"),   QStringLiteral("manufacturer"),
            QStringLiteral("device"),     QStringLiteral("deviceType"), QStringLiteral("os"),
            QStringLiteral("appVersion"), QStringLiteral("localTime"),  QStringLiteral("pushNotificationsEnabled")
        };
    }
    static QVariantList values(const ZELStatsRealm& r)
    {
        return { r.region,     r.language,   r.manufacturer,
                 r.device,     r.deviceType, r.os,
                 r.appVersion, r.localTime,  r.pushNotificationsEnabled ? 1 : 0 };
    }
    static ZELStatsRealm read(const QSqlQuery& q)
    {
        ZELStatsRealm r;
        r.region = q.value(2).toString();
        r.language = q.value(3).toString();
        r.manufacturer = q.value(4).toString();
        r.device = q.value(5).toString();
        r.deviceType = q.value(6).toString();
        r.os = q.value(7).toString();
        r.appVersion = q.value(8).toString();
        r.localTime = q.value(9).toString();
        r.pushNotificationsEnabled = q.value(10).toInt() != 0;
        return r;
    }
};

template<typename Record>
QString tableName()
{
    return QString::fromLatin1(Mapping<Record>::table);
}

// Inserts the object, or replaces the properties of the stored one with the same id. A record
// that carries no report id keeps the one it is stored with, so a replaced record stays in the
// report's list, as the list links it by its key.
template<typename Record>
bool upsert(QSqlDatabase& database, const Record& record)
{
    // For RealmSession this gives the columns id, parentId, connectionType, startDate and endDate
    // with five placeholders, then one update per column, such as startDate = excluded.startDate,
    // where excluded is the row that could not be inserted.
    const QStringList columns = Mapping<Record>::columns();
    QStringList placeholders;
    QStringList updates { QStringLiteral("parentId = COALESCE(excluded.parentId, parentId)") };
    for (const QString& column : columns) {
        placeholders.append(QStringLiteral("?"));
        updates.append(column + QStringLiteral(" = excluded.") + column);
    }
    QSqlQuery query(database);
    // DO UPDATE changes the stored row in place, so it keeps its rowid and thus its position in
    // select's order; deleting and inserting again could move it to the end.
    query.prepare(QStringLiteral("INSERT INTO \"%1\" (id, parentId, %2) VALUES (?, ?, %3) "
                                 "ON CONFLICT(id) DO UPDATE SET %4")
                      .arg(tableName<Record>(), columns.join(QStringLiteral(", ")),
                           placeholders.join(QStringLiteral(", ")), updates.join(QStringLiteral(", "))));
    query.addBindValue(record.id);
    query.addBindValue(optionalText(record.parentId));
    for (const QVariant& value : Mapping<Record>::values(record)) {
        query.addBindValue(value);
    }
    return query.exec();
}

// The stored objects of a type in insertion order; with a report id, only those attached to it
// (attached) or only those that are not (waiting).
enum class Selection { all, attached, waiting };

// Answers nothing when the query fails and an empty list when no row matches, so callers can tell
// the two apart.
template<typename Record>
std::optional<QList<Record>> select(QSqlDatabase& database, Selection selection, const QString& reportId = {})
{
    QString where;
    switch (selection) {
    case Selection::all: break;
    case Selection::attached: where = QStringLiteral(" WHERE parentId = ?"); break;
    // A comparison with NULL is not true in SQL, so records without a report need their own test.
    // Records linked to a different report id count as waiting too.
    case Selection::waiting: where = QStringLiteral(" WHERE parentId IS NULL OR parentId <> ?"); break;
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, parentId, %1 FROM \"%2\"%3 ORDER BY rowid")
                      .arg(Mapping<Record>::columns().join(QStringLiteral(", ")), tableName<Record>(), where));
    if (selection != Selection::all) {
        query.addBindValue(reportId);
    }
    if (!query.exec()) {
        return std::nullopt;
    }
    QList<Record> records;
    while (query.next()) {
        Record record = Mapping<Record>::read(query);
        record.id = query.value(0).toString();
        record.parentId = optionalTextFrom(query.value(1));
        records.append(std::move(record));
    }
    return records;
}

// Values go to the question marks in list order. An UPDATE or DELETE that matches no row still
// counts as success.
bool execBound(QSqlDatabase& database, const QString& statement, const QVariantList& values)
{
    QSqlQuery query(database);
    query.prepare(statement);
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    return query.exec();
}

// Appends the waiting records of a type to the report's list and attaches them.
template<typename Record>
bool attachWaiting(QSqlDatabase& database, const QString& reportId, QList<Record>& list)
{
    // This step only reads; setParent writes the link later. Attached and waiting rows cannot
    // overlap for one report id, so appending to a list loaded as attached adds no duplicates.
    const std::optional<QList<Record>> waiting = select<Record>(database, Selection::waiting, reportId);
    if (!waiting) {
        return false;
    }
    list.append(*waiting);
    return true;
}

// Sets the link both in the caller's list and in the table. The first failure ends the loop and,
// through false, rolls back the transaction in zelStats.
template<typename Record>
bool setParent(QSqlDatabase& database, QList<Record>& list, const QString& reportId)
{
    for (Record& record : list) {
        record.parentId = reportId;
        if (!execBound(database, QStringLiteral("UPDATE \"%1\" SET parentId = ? WHERE id = ?").arg(tableName<Record>()),
                       { reportId, record.id })) {
            return false;
        }
    }
    return true;
}

// Deletes by record id, so only what the given report holds is removed. If it was returned with 3
// records and a later zelStats call linked a fourth, the 3 go and the final UPDATE frees the
// fourth for the next report.
template<typename Record>
bool deleteCarried(QSqlDatabase& database, const QList<Record>& carried, const QString& reportId)
{
    for (const Record& record : carried) {
        if (!execBound(database, QStringLiteral("DELETE FROM \"%1\" WHERE id = ?").arg(tableName<Record>()),
                       { record.id })) {
            return false;
        }
    }
    return execBound(database,
                     QStringLiteral("UPDATE \"%1\" SET parentId = NULL WHERE parentId = ?").arg(tableName<Record>()),
                     { reportId });
}

} // namespace

void StatsStorage::logOpenFailure(std::source_location location)
{
    Logger::log(QStringLiteral("Failed to instantiate Realm DB"), Logger::LogType::statistic, Logger::Level::error,
                location);
}

// Opens the database and commits for each record, so a failure costs that record alone and the
// rest are still tried. With 5 records and no usable file, the failure is logged 5 times.
template<typename Record>
void StatsStorage::addRecords(const QList<Record>& records, std::source_location location)
{
    for (const Record& record : records) {
        std::optional<QSqlDatabase> database = StatsDatabase::open(DBMigrationManager::defaultConfiguration());
        if (!database) {
            logOpenFailure(location);
            continue;
        }
        StatsDatabase::write(*database, [&] { return upsert(*database, record); });
    }
}

void StatsStorage::add(const QList<RealmNews>& records)
{
    // The location is taken here so that the log entry carries this overload's position, not that
    // of a helper.
    addRecords(records, std::source_location::current());
}

void StatsStorage::add(const QList<RealmSession>& records)
{
    addRecords(records, std::source_location::current());
}

void StatsStorage::add(const QList<RealmProduct>& records)
{
    addRecords(records, std::source_location::current());
}

std::optional<ZELStatsRealm> StatsStorage::zelStats()
{
    std::optional<QSqlDatabase> database = StatsDatabase::open(DBMigrationManager::defaultConfiguration());
    if (!database) {
        logOpenFailure(std::source_location::current());
        return std::nullopt;
    }
    const std::optional<QList<ZELStatsRealm>> reports = select<ZELStatsRealm>(*database, Selection::all);
    if (!reports) {
        return std::nullopt;
    }
    ZELStatsRealm report;
    if (reports->isEmpty()) {
        // The new id is linked to no stored record yet, so there is nothing attached to load and
        // the lists start empty.
        report.fillDeviceInfo();
    } else {
        report = reports->first();
        const auto news = select<RealmNews>(*database, Selection::attached, report.id);
        const auto sessions = select<RealmSession>(*database, Selection::attached, report.id);
        const auto products = select<RealmProduct>(*database, Selection::attached, report.id);
        // A failed read ends the call before anything is written, so a report with a list missing
        // is not passed on as complete.
        if (!news || !sessions || !products) {
            return std::nullopt;
        }
        report.news = *news;
        report.sessions = *sessions;
        report.products = *products;
    }
    // The lambda extends the report's lists by reference, so the hasData check after it sees the
    // result. The links and the report row are committed together or not at all.
    StatsDatabase::write(*database, [&] {
        if (!attachWaiting(*database, report.id, report.news) || !attachWaiting(*database, report.id, report.sessions)
            || !attachWaiting(*database, report.id, report.products)) {
            return false;
        }
        // With no records, true commits a transaction that changed nothing: a new empty report is
        // not stored, and the next call starts another.
        if (!report.hasData()) {
            return true;
        }
        return setParent(*database, report.news, report.id) && setParent(*database, report.sessions, report.id)
            && setParent(*database, report.products, report.id) && upsert(*database, report);
    });
    if (!report.hasData()) {
        return std::nullopt;
    }
    return report;
}

// The report's id and lists decide what goes, so pass it as zelStats returned it. One transaction
// covers the report row and the three record tables; a failure leaves all of them as they were.
void StatsStorage::deleteWith(const ZELStatsRealm& sentReport)
{
    std::optional<QSqlDatabase> database = StatsDatabase::open(DBMigrationManager::defaultConfiguration());
    if (!database) {
        logOpenFailure(std::source_location::current());
        return;
    }
    StatsDatabase::write(*database, [&] {
        return execBound(*database, QStringLiteral("DELETE FROM \"ZELStatsRealm\" WHERE id = ?"), { sentReport.id })
            && deleteCarried(*database, sentReport.news, sentReport.id)
            && deleteCarried(*database, sentReport.sessions, sentReport.id)
            && deleteCarried(*database, sentReport.products, sentReport.id);
    });
}

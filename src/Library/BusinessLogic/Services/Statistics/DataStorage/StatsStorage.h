#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmStorage.h"

#include <source_location>

// The statistics store in the database of DBMigrationManager's default configuration. Every
// operation opens the database on the calling thread (the main thread); a failure to open is
// logged as "Failed to instantiate Realm DB" under the statistics category, a failed write is
// rolled back silently, and nothing reaches the caller.
class StatsStorage : public RealmStorage
{
public:
    void add(const QList<RealmNews>& records) override;
    void add(const QList<RealmSession>& records) override;
    void add(const QList<RealmProduct>& records) override;
    std::optional<ZELStatsRealm> zelStats() override;
    void deleteWith(const ZELStatsRealm& sentReport) override;

private:
    template<typename Record>
    void addRecords(const QList<Record>& records, std::source_location location);
    static void logOpenFailure(std::source_location location);
};

#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmNews.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmProduct.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmSession.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/ZELStatsRealm.h"

#include <QList>

#include <optional>

// The store of usage-statistics records and of the one report that waits for its upload.
class RealmStorage
{
public:
    virtual ~RealmStorage() = default;

    // Stores each record in a transaction of its own; a record with a stored id replaces it.
    virtual void add(const QList<RealmNews>& records) = 0;
    virtual void add(const QList<RealmSession>& records) = 0;
    virtual void add(const QList<RealmProduct>& records) = 0;

    // The pending report with every stored record attached (each listed once), or nothing when
    // there is nothing to send or the store cannot be opened.
    virtual std::optional<ZELStatsRealm> zelStats() = 0;

    // Deletes the report that the service acknowledged and exactly the records it carried.
    // Records attached to it after it was read go back to waiting for the next report.
    virtual void deleteWith(const ZELStatsRealm& sentReport) = 0;
};

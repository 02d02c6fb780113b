/*
 * Times one session and copies it into a record; before stop is called, the record carries
 * whatever end date is set, or none.
 */
#include "Library/BusinessLogic/Services/Statistics/SessionTracker.h"

SessionTracker::SessionTracker(QString connection)
    : connectionType(std::move(connection))
{
}

void SessionTracker::stop()
{
    endDate = QDateTime::currentDateTimeUtc();
}

RealmSession SessionTracker::record() const
{
    RealmSession record;
    record.id = RealmObject::newId();
    record.connectionType = connectionType;
    record.startDate = startDate;
    record.endDate = endDate;
    return record;
}

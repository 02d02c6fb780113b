/*
 * Times one news reading and copies it into a record; each record call takes a new id, so saving
 * two results stores two rows.
 */
#include "Library/BusinessLogic/Services/Statistics/NewsTracker.h"

NewsTracker::NewsTracker(QString id, K::Stats::SourceType source)
    : newsId(std::move(id))
    , sourceType(source)
{
}

void NewsTracker::stop()
{
    endDate = QDateTime::currentDateTimeUtc();
}

RealmNews NewsTracker::record() const
{
    RealmNews record;
    record.id = RealmObject::newId();
    record.newsId = newsId;
    record._sourceType = K::Stats::rawValue(sourceType);
    record.startDate = startDate;
    record.endDate = endDate;
    return record;
}

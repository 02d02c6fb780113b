#include "Library/BusinessLogic/Services/Statistics/NewsTracker.h"

NewsTracker::NewsTracker(QString newsId, K::Stats::SourceType sourceType)
    : newsId(std::move(newsId))
    , sourceType(sourceType)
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

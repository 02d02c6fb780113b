#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmNews.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"
#include "Library/BusinessLogic/Services/Statistics/StatsTracker.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The reading of one news item; the collector sets its start.
class NewsTracker : public StatsTracker
{
public:
    NewsTracker(QString id, K::Stats::SourceType source);

    // Sets the end to now, also when it was set before.
    void stop() override;
    bool isFinished() const override { return endDate.has_value(); }

    // A new, unsaved record of the reading with a new id; absent dates stay absent.
    RealmNews record() const;

    QString newsId;
    K::Stats::SourceType sourceType;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
};

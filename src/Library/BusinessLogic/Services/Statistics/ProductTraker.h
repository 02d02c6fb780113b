#pragma once

#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmProduct.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"
#include "Library/BusinessLogic/Services/Statistics/StatsTracker.h"

#include <QString>

// One product event; it has no duration and is finished from the start.
class ProductTraker : public StatsTracker
{
public:
    ProductTraker(QString id, K::Stats::SourceType source, K::Stats::EventType event);

    void stop() override { }
    bool isFinished() const override { return true; }

    // A new, unsaved record of the event with a new id.
    RealmProduct record() const;

    QString productId;
    K::Stats::SourceType sourceType;
    K::Stats::EventType eventType;
};

#pragma once

// The statistics of a screen test: a collector over the store of the test's own data folder that
// uploads nothing while the test runs, and the product events that store holds.

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentService.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"

#include <QStringList>

#include <chrono>
#include <memory>

inline std::unique_ptr<ZELStatistics> makeTestStatistics(ServiceFactory& factory)
{
    return std::make_unique<ZELStatistics>(factory.makeStatisticsContentService(), std::make_shared<StatsStorage>(),
                                           std::chrono::hours(1));
}

// The product events in the statistics store, as "id event source", sorted.
inline QStringList storedProductEvents()
{
    QStringList events;
    if (const auto report = StatsStorage().zelStats()) {
        for (const RealmProduct& product : report->products) {
            events.append(
                QStringLiteral("%1 %2 %3").arg(product.productId).arg(product._eventType).arg(product._sourceType));
        }
    }
    events.sort();
    return events;
}

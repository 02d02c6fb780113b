#pragma once

// The statistics of a screen test: a collector over a store of the test's own that uploads nothing
// while the test runs, and the product events that store holds.

#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/DBMigrationManager.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentService.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"

#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

// The statistics store in a folder of its own while it lives, the application's default after:
// the tests of one process would otherwise read each other's events.
class TestStatisticsStore
{
public:
    TestStatisticsStore() { DBMigrationManager::setup(folder_.path()); }
    ~TestStatisticsStore() { DBMigrationManager::setup(); }
    TestStatisticsStore(const TestStatisticsStore&) = delete;
    TestStatisticsStore& operator=(const TestStatisticsStore&) = delete;

private:
    QTemporaryDir folder_;
};

// The collector over its own store, which comes first and goes last.
class TestStatistics : private TestStatisticsStore, public ZELStatistics
{
public:
    explicit TestStatistics(ServiceFactory& factory)
        : ZELStatistics(factory.makeStatisticsContentService(), std::make_shared<StatsStorage>(), std::chrono::hours(1))
    {
    }
};

inline std::unique_ptr<ZELStatistics> makeTestStatistics(ServiceFactory& factory)
{
    return std::make_unique<TestStatistics>(factory);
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

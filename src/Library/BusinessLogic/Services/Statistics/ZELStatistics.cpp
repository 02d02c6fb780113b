/*
 * Moves usage events in two stages: from memory to the storage, and from the storage to the
 * server. News readings and product events wait in trackers_, while the running session stays
 * apart in sessionTracker_ and joins them when activity ends. saveTrackers turns the waiting
 * trackers into records and empties the list. sendStats uploads what the storage reports as
 * pending and has it deleted on success; the timer and each activation after the first launch
 * trigger it.
 */
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/BusinessLogic/Services/Statistics/NetworkTypeName.h"
#include "Library/BusinessLogic/Services/Statistics/NewsTracker.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsServiceFactoryImpl.h"
#include "Library/Logger/Logger.h"

#include <QPointer>

ZELStatistics& ZELStatistics::shared()
{
    // Lives as long as the process; never destroyed, so no upload answer can outlive it.
    static ZELStatistics* const instance = new ZELStatistics(
        StatisticsServiceFactoryImpl().makeStatisticsContentService(), std::make_shared<StatsStorage>());
    return *instance;
}

ZELStatistics::ZELStatistics(std::shared_ptr<StatisticsContentService> contentService,
                             std::shared_ptr<RealmStorage> storage, std::chrono::milliseconds uploadInterval)
    : contentService_(std::move(contentService))
    , storage_(std::move(storage))
{
    updateTimer_.setInterval(uploadInterval);
    connect(&updateTimer_, &QTimer::timeout, this, &ZELStatistics::sendStats);
    updateTimer_.start();

    // The closures hold a QPointer, which turns null once the collector is destroyed, so a late
    // life-cycle call does nothing instead of reaching a dead object.
    const QPointer<ZELStatistics> weakSelf(this);
    appActivityService_.setOnWillResignActive([weakSelf] {
        if (weakSelf) {
            weakSelf->endActivity();
        }
    });
    appActivityService_.setOnDidBecomeActive([weakSelf] {
        if (weakSelf) {
            weakSelf->didBecomeActive();
        }
    });
    appActivityService_.setOnWillTerminate([weakSelf] {
        if (weakSelf) {
            weakSelf->endActivity();
        }
    });
}

void ZELStatistics::startNewSession()
{
    auto session = std::make_shared<SessionTracker>(NetworkTypeName::current());
    session->startDate = QDateTime::currentDateTimeUtc();
    sessionTracker_ = std::move(session);
}

// At launch, whichever of startSession and didBecomeActive runs first opens the session. If
// startSession is first, the activation that follows finds firstLaunch_ false and a session
// running, so it only uploads.
void ZELStatistics::startSession()
{
    if (firstLaunch_) {
        if (!sessionTracker_) {
            startNewSession();
        }
        firstLaunch_ = false;
        return;
    }
    sendStats();
}

void ZELStatistics::didBecomeActive()
{
    // The session has to be opened before startSession runs, because after the first launch that
    // method only uploads.
    if (!sessionTracker_) {
        startNewSession();
    }
    startSession();
}

void ZELStatistics::endActivity()
{
    if (sessionTracker_) {
        // With the end date set, finishActiveTrackers sees the session as finished and does not
        // call stop on it.
        sessionTracker_->endDate = QDateTime::currentDateTimeUtc();
        // The exchange empties sessionTracker_, so resigning active and then terminating stores
        // the session once: the second call finds none.
        trackers_.append(std::exchange(sessionTracker_, nullptr));
    }
    // A reading still in progress ends here.
    finishActiveTrackers();
}

void ZELStatistics::startNewsTracking(const std::shared_ptr<NewsTracker>& tracker)
{
    trackers_.append(tracker);
    tracker->startDate = QDateTime::currentDateTimeUtc();
}

void ZELStatistics::trackProductEvent(const std::shared_ptr<ProductTraker>& tracker)
{
    trackers_.append(tracker);
    // This stops every waiting tracker, so a news reading in progress is ended and stored too. The
    // running session goes on, because it is not in the list.
    finishActiveTrackers();
}

void ZELStatistics::finishActiveTrackers()
{
    for (const auto& tracker : trackers_) {
        if (!tracker->isFinished()) {
            tracker->stop();
        }
    }
    saveTrackers();
}

void ZELStatistics::saveTrackers()
{
    QList<RealmNews> news;
    QList<RealmSession> sessions;
    QList<RealmProduct> products;
    // The concrete type decides which list a record joins. A new kind of tracker needs its own
    // branch, since one that matches none is dropped when the list is cleared.
    for (const auto& tracker : std::as_const(trackers_)) {
        if (const auto* reading = dynamic_cast<const NewsTracker*>(tracker.get())) {
            news.append(reading->record());
        } else if (const auto* session = dynamic_cast<const SessionTracker*>(tracker.get())) {
            sessions.append(session->record());
        } else if (const auto* product = dynamic_cast<const ProductTraker*>(tracker.get())) {
            products.append(product->record());
        }
    }
    storage_->add(news);
    storage_->add(sessions);
    storage_->add(products);
    // Without this the next save would store the same events again.
    trackers_.clear();
}

void ZELStatistics::sendStats()
{
    if (uploading_) {
        // The report in flight is answered first; the next tick sends whatever is pending then.
        return;
    }
    const std::optional<ZELStatsRealm> report = storage_->zelStats();
    if (!report) {
        Logger::log(QStringLiteral("No available statistics to send"), Logger::LogType::statistic, Logger::Level::info);
        return;
    }
    // Set before subscribing, so that the answer's reset always comes after it.
    uploading_ = true;
    const QPointer<ZELStatistics> weakSelf(this);
    contentService_->sendStatistics(report->toDictionary())
        .subscribe(
            [weakSelf, sent = *report](const QJsonValue&) {
                if (weakSelf) {
                    weakSelf->uploading_ = false;
                    weakSelf->storage_->deleteWith(sent);
                }
                Logger::log(QStringLiteral("Statistics sent successfully!"), Logger::LogType::statistic,
                            Logger::Level::info);
            },
            [weakSelf](const ErrorBuilder& error) {
                if (weakSelf) {
                    // Reset on failure as well; a flag left set would block every later upload.
                    weakSelf->uploading_ = false;
                }
                Logger::log(QStringLiteral("Failed to send statistics: ") + error.localizedDescription(),
                            Logger::LogType::statistic, Logger::Level::error);
            });
}

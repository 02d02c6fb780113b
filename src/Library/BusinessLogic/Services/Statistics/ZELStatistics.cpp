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
    static ZELStatistics* const instance
        = new ZELStatistics(StatisticsServiceFactoryImpl().makeStatisticsContentService(), std::make_shared<StatsStorage>());
    return *instance;
}

ZELStatistics::ZELStatistics(std::shared_ptr<StatisticsContentService> contentService,
                             std::shared_ptr<RealmStorage> storage, std::chrono::milliseconds uploadInterval)
    : m_contentService(std::move(contentService))
    , m_storage(std::move(storage))
{
    m_updateTimer.setInterval(uploadInterval);
    connect(&m_updateTimer, &QTimer::timeout, this, &ZELStatistics::sendStats);
    m_updateTimer.start();

    const QPointer<ZELStatistics> weakSelf(this);
    m_appActivityService.setOnWillResignActive([weakSelf] {
        if (weakSelf) {
            weakSelf->endActivity();
        }
    });
    m_appActivityService.setOnDidBecomeActive([weakSelf] {
        if (weakSelf) {
            weakSelf->didBecomeActive();
        }
    });
    m_appActivityService.setOnWillTerminate([weakSelf] {
        if (weakSelf) {
            weakSelf->endActivity();
        }
    });
}

void ZELStatistics::startNewSession()
{
    auto session = std::make_shared<SessionTracker>(NetworkTypeName::current());
    session->startDate = QDateTime::currentDateTimeUtc();
    m_sessionTracker = std::move(session);
}

void ZELStatistics::startSession()
{
    if (m_firstLaunch) {
        if (!m_sessionTracker) {
            startNewSession();
        }
        m_firstLaunch = false;
        return;
    }
    sendStats();
}

void ZELStatistics::didBecomeActive()
{
    if (!m_sessionTracker) {
        startNewSession();
    }
    startSession();
}

void ZELStatistics::endActivity()
{
    if (m_sessionTracker) {
        m_sessionTracker->endDate = QDateTime::currentDateTimeUtc();
        m_trackers.append(std::exchange(m_sessionTracker, nullptr));
    }
    // A reading still in progress ends here.
    finishActiveTrackers();
}

void ZELStatistics::startNewsTracking(const std::shared_ptr<NewsTracker>& tracker)
{
    m_trackers.append(tracker);
    tracker->startDate = QDateTime::currentDateTimeUtc();
}

void ZELStatistics::trackProductEvent(const std::shared_ptr<ProductTraker>& tracker)
{
    m_trackers.append(tracker);
    finishActiveTrackers();
}

void ZELStatistics::finishActiveTrackers()
{
    for (const auto& tracker : m_trackers) {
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
    for (const auto& tracker : std::as_const(m_trackers)) {
        if (const auto* reading = dynamic_cast<const NewsTracker*>(tracker.get())) {
            news.append(reading->record());
        } else if (const auto* session = dynamic_cast<const SessionTracker*>(tracker.get())) {
            sessions.append(session->record());
        } else if (const auto* product = dynamic_cast<const ProductTraker*>(tracker.get())) {
            products.append(product->record());
        }
    }
    m_storage->add(news);
    m_storage->add(sessions);
    m_storage->add(products);
    m_trackers.clear();
}

void ZELStatistics::sendStats()
{
    if (m_uploading) {
        // The report in flight is answered first; the next tick sends whatever is pending then.
        return;
    }
    const std::optional<ZELStatsRealm> report = m_storage->zelStats();
    if (!report) {
        Logger::log(QStringLiteral("No available statistics to send"), Logger::LogType::statistic,
                    Logger::Level::info);
        return;
    }
    m_uploading = true;
    const QPointer<ZELStatistics> weakSelf(this);
    m_contentService->sendStatistics(report->toDictionary())
        .subscribe(
            [weakSelf, sent = *report](const QJsonValue&) {
                if (weakSelf) {
                    weakSelf->m_uploading = false;
                    weakSelf->m_storage->deleteWith(sent);
                }
                Logger::log(QStringLiteral("Statistics sent successfully!"), Logger::LogType::statistic,
                            Logger::Level::info);
            },
            [weakSelf](const ErrorBuilder& error) {
                if (weakSelf) {
                    weakSelf->m_uploading = false;
                }
                Logger::log(QStringLiteral("Failed to send statistics: ") + error.localizedDescription(),
                            Logger::LogType::statistic, Logger::Level::error);
            });
}

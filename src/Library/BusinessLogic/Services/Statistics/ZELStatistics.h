#pragma once

#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmStorage.h"
#include "Library/BusinessLogic/Services/Statistics/SessionTracker.h"
#include "Library/BusinessLogic/Services/Statistics/Statistics.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentService.h"
#include "Library/BusinessLogic/Services/Statistics/StatsTracker.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

// The usage-statistics collector of the process. It measures the sessions (the periods in which
// the application is active), keeps the news readings and product events that screens report,
// stores them through the storage, and uploads the pending report every ten seconds and whenever
// the application becomes active again. A session ends and is stored when the application
// resigns active or terminates.
//
// One upload is in flight at a time: a tick during an upload sends nothing. A success deletes the
// acknowledged report with exactly the records it carried; a failure keeps everything, and the
// next upload sends the same report (same "GUID") with the records stored meanwhile.
//
// Main thread only.
class ZELStatistics : public QObject, public Statistics
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kUploadInterval { 10000 };

    // The collector of the process, created on first use (on the main thread) over the
    // statistics content service of the shared transport and the default store.
    static ZELStatistics& shared();

    ZELStatistics(std::shared_ptr<StatisticsContentService> contentService, std::shared_ptr<RealmStorage> storage,
                  std::chrono::milliseconds uploadInterval = kUploadInterval);

    void startSession() override;
    void startNewsTracking(const std::shared_ptr<NewsTracker>& tracker) override;
    void trackProductEvent(const std::shared_ptr<ProductTraker>& tracker) override;
    void finishActiveTrackers() override;
    void saveTrackers() override;
    void sendStats() override;

    // The running session, if any.
    std::shared_ptr<SessionTracker> sessionTracker() const { return sessionTracker_; }
    const QTimer& updateTimer() const { return updateTimer_; }
    bool isUploading() const { return uploading_; }

private:
    void startNewSession();
    void didBecomeActive();
    // Resigning active and terminating: the session ends, running trackers stop, all is stored.
    void endActivity();

    QTimer updateTimer_;
    bool firstLaunch_ = true;
    std::shared_ptr<SessionTracker> sessionTracker_;
    QList<std::shared_ptr<StatsTracker>> trackers_;
    std::shared_ptr<StatisticsContentService> contentService_;
    std::shared_ptr<RealmStorage> storage_;
    AppActivityService appActivityService_;
    bool uploading_ = false;
};

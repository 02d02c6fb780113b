#pragma once

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsViewModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoaderImpl.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class AppActivityService;
class MiniFuturesContentService;
class MiniFuturesDetailsDataHandler;
class WatchlistContentService;

// The data side of the mini-future details page: loads the one mini-future, keeps its prices live
// (3 s batches on the product's one topic) while the page is shown, and adds it to the watchlist
// or removes it. The background stops the feed and drops its facade; the foreground builds a new
// one and subscribes at once, whether the page is on top or not. Records no usage statistics.
// Reports to its handler (the page, held weakly). Main thread only; made by make(). Every answer,
// batch and life-cycle handler holds the provider weakly and does nothing once it, or the
// handler, is gone.
class MiniFutureDetailsDataProvider : public std::enable_shared_from_this<MiniFutureDetailsDataProvider>
{
public:
    // The feed's batch period of the page, in seconds.
    static constexpr double kBatchInterval = 3.0;

    // Builds the provider with its first facade (one call of the provider closure) and routes the
    // activity service's background and foreground events to it.
    static std::shared_ptr<MiniFutureDetailsDataProvider>
    make(const QString& miniFuturesID, std::unique_ptr<MiniFuturesContentService> miniFuturesContentService,
         std::unique_ptr<WatchlistContentService> watchlistContentService,
         std::unique_ptr<AppActivityService> appActivityService, SocketsFacadeProvider socketsFacadeProvider);
    ~MiniFutureDetailsDataProvider();

    void setDataHandler(std::weak_ptr<MiniFuturesDetailsDataHandler> dataHandler)
    {
        dataHandler_ = std::move(dataHandler);
    }

    const QString& miniFuturesID() const { return miniFuturesID_; }
    // The record as it loaded; live prices and watchlist changes leave it alone.
    const std::optional<MiniFutureDetailsViewModel>& miniFuture() const { return miniFuture_; }
    const SocketsUpdatesLoaderImpl& liveUpdates() const { return *live_; }

    // Asks for the record once. A record goes to the handler; an answer without one ends the
    // handler's loading indicator; an error ends it and goes to the handler's error display.
    void loadMiniFuture();
    // Subscribes the product's topic; nothing without a facade or while the feed runs. Batches may
    // come before the record: the handler decides what to do with them.
    void startUpdates();
    // Stops the feed; the facade stays for the next start.
    void stopUpdates();
    // On the service's answer, the handler's record (when it has one) and its watchlist button
    // take the new membership; an error goes to the handler like a load error.
    void addToWatchlist();
    void removeFromWatchlist();

private:
    MiniFutureDetailsDataProvider(const QString& miniFuturesID,
                                  std::unique_ptr<MiniFuturesContentService> miniFuturesContentService,
                                  std::unique_ptr<WatchlistContentService> watchlistContentService,
                                  std::unique_ptr<AppActivityService> appActivityService,
                                  SocketsFacadeProvider socketsFacadeProvider);

    void subscribeToAppActivity();
    void performWatchlistRequest(Single<QJsonValue> request, bool isInWatchList);
    void didFail(const ErrorBuilder& error) const;
    std::shared_ptr<MiniFuturesDetailsDataHandler> dataHandler() const { return dataHandler_.lock(); }

    std::unique_ptr<MiniFuturesContentService> miniFuturesContentService_;
    std::unique_ptr<WatchlistContentService> watchlistContentService_;
    std::unique_ptr<SocketsUpdatesLoaderImpl> live_;
    QString miniFuturesID_;
    std::optional<MiniFutureDetailsViewModel> miniFuture_;
    std::weak_ptr<MiniFuturesDetailsDataHandler> dataHandler_;
    // Last: its registrations end before the fields above go.
    std::unique_ptr<AppActivityService> appActivityService_;
};

#pragma once

#include "WatchlistInteractorInput.h"

#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistItems.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchIndex.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchItems.h"

#include <QStringList>

#include <memory>
#include <optional>

class AppActivityService;
class Statistics;
class WatchlistContentService;
class WatchlistInteractorOutput;

// The business side of the watchlist tab. It loads the user's watchlist, each of its nine sections
// sorted by title as it arrives (the service sorts it off the main thread); keeps the prices of every watched product
// live through the feed in its fast mode with 3-second batches (the rows apply them; the records keep the prices of the
// load), subscribing anew after every load and at the end of a search; retries a load that failed while offline once, 3
// s later (one retry pending at a time); removes a product on the service and then from its sections; names the alert
// editor's product for a row; and drops the feed in the background and builds a new one in the foreground. The feed
// keeps running while the tab is left or covered: only the background and a search stop it.
//
// The search half: each beginning of a search stops the feed and asks for the product list anew;
// the list arrives sorted and indexed (WatchlistSearchIndex) and is kept, and every change of the search text hands the
// matching products to the output. Main thread only; made with std::make_shared (the handlers hold
// it weakly).
class WatchlistInteractor : public WatchlistInteractorInput, public std::enable_shared_from_this<WatchlistInteractor>
{
public:
    // The feed's batch period of the watchlist, in seconds.
    static constexpr double kBatchInterval = 3.0;

    // `statistics` is the collector the removal events go to, the process's shared one when null;
    // it must outlive the interactor.
    WatchlistInteractor(std::unique_ptr<WatchlistContentService> contentService,
                        SocketsFacadeProvider socketsFacadeProvider,
                        std::unique_ptr<AppActivityService> appActivityService, Statistics* statistics = nullptr);
    ~WatchlistInteractor() override;

    void setOutput(std::weak_ptr<WatchlistInteractorOutput> output) { output_ = std::move(output); }
    // Routes the application's background and foreground here.
    void subscribeToAppActivity();

    void loadWatchlist() override;
    void removeItem(const QString& id) override;
    std::optional<K::AlertModuleType> alertModuleType(const QString& itemId) const override;
    void loadSearchItems() override;
    void filterSearchItems(const QString& text) override;
    // Subscribes the watched products anew, the running socket stopped first; nothing before the
    // first load or without a feed handle (in the background).
    void startUpdates() override;
    void stopUpdates() override;

    const std::optional<WatchlistItems>& watchlistItems() const { return watchlistItems_; }
    // The sorted product list of the search; null until one arrived.
    const WatchlistSearchItems* searchItems() const { return searchIndex_ ? &searchIndex_->items() : nullptr; }
    const LiveListUpdates& liveUpdates() const { return *live_; }

    // The identifiers the feed subscribes: warrants, mini-futures, shares, ETFs, mutual funds,
    // indices, currency pairs, precious metals, cryptocurrencies, each in its stored order.
    static QStringList subscriptionIdentifiers(const WatchlistItems& items);

private:
    void handleWatchlist(WatchlistItems items);
    void handleLoadError(const ErrorBuilder& error);
    void handleRemoval(const QString& id);
    void showWatchlist();
    Statistics& statistics() const;
    std::shared_ptr<WatchlistInteractorOutput> output() const { return output_.lock(); }

    std::unique_ptr<WatchlistContentService> contentService_;
    std::unique_ptr<LiveListUpdates> live_;
    Statistics* statistics_;
    std::optional<WatchlistItems> watchlistItems_;
    std::optional<WatchlistSearchIndex> searchIndex_;
    std::weak_ptr<WatchlistInteractorOutput> output_;
    // Last: its registrations end before the fields above go.
    std::unique_ptr<AppActivityService> appActivityService_;
};

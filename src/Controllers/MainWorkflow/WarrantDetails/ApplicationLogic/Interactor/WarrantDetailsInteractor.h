#pragma once

#include "WarrantDetailsInteractorInput.h"

#include "Controllers/ModuleBase/DetailsPage/DetailsPageFeed.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>

#include <memory>

class AppActivityService;
class Statistics;
class WarrantDetailsInteractorOutput;
class WarrantsContentService;
class WatchlistContentService;

// The business side of the warrant details page. Setting the identifier records the page's
// "opened" event with the source type set before it; it loads that warrant and keeps it; keeps its
// prices live through the feed (1 s batches on the warrant's one topic) while the page is shown and
// the application is in the foreground; and adds the warrant to the watchlist or removes it,
// recording each success. Live prices never change the stored warrant: they go to the page's rows.
// Main thread only; made with std::make_shared. Every answer, batch and life-cycle handler holds
// the interactor weakly and does nothing once it is gone.
class WarrantDetailsInteractor : public WarrantDetailsInteractorInput,
                                 public std::enable_shared_from_this<WarrantDetailsInteractor>
{
public:
    // `statistics` is the collector the events go to, the process's shared one when null; it
    // must outlive the interactor (the shared one lives as long as the process).
    WarrantDetailsInteractor(std::unique_ptr<WarrantsContentService> warrantsContentService,
                             std::unique_ptr<WatchlistContentService> watchlistContentService,
                             SocketsFacadeProvider socketsFacadeProvider,
                             std::unique_ptr<AppActivityService> appActivityService, Statistics* statistics = nullptr);
    ~WarrantDetailsInteractor() override;
    WarrantDetailsInteractor(const WarrantDetailsInteractor&) = delete;
    WarrantDetailsInteractor& operator=(const WarrantDetailsInteractor&) = delete;

    void setOutput(std::weak_ptr<WarrantDetailsInteractorOutput> output) { output_ = std::move(output); }
    // Routes the application's background and foreground here; called once, after construction.
    void observeAppActivity() { feed_.observeAppActivity(); }

    K::Stats::SourceType sourceType() const { return sourceType_; }
    const QString& warrantId() const { return warrantId_; }
    const SocketsUpdatesLoaderImpl& liveUpdates() const { return feed_.loader(); }

    // WarrantDetailsInteractorInput
    void setSourceType(K::Stats::SourceType sourceType) override { sourceType_ = sourceType; }
    void setWarrantId(const QString& warrantId) override;
    void loadWarrant() override;
    // Does nothing before the warrant has loaded, without a facade, or while the feed is running.
    void startUpdates() override;
    void stopUpdates() override;
    void addToWatchlist(const QString& productId) override;
    void removeFromWatchlist(const QString& productId) override;
    void markInWatchList() override;
    const std::optional<WarrantDomainModel>& warrant() const override { return warrant_; }

private:
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& batch);
    void performWatchlistRequest(const QString& productId, Single<QJsonValue> request, bool add);
    void didFail(const ErrorBuilder& error);
    std::shared_ptr<WarrantDetailsInteractorOutput> output() const { return output_.lock(); }
    Statistics& statistics() const;

    std::unique_ptr<WarrantsContentService> warrantsContentService_;
    std::unique_ptr<WatchlistContentService> watchlistContentService_;
    std::optional<WarrantDomainModel> warrant_;
    QString warrantId_;
    K::Stats::SourceType sourceType_ = K::Stats::SourceType::nonSpecified;
    Statistics* statistics_;
    std::weak_ptr<WarrantDetailsInteractorOutput> output_;
    // Last: it goes first, so no batch or life-cycle handler outlives the fields above.
    DetailsPageFeed<WarrantDetailsInteractor> feed_;
};

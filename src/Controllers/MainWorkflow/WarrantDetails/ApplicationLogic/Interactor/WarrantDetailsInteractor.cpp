/*
 * Links the warrant and watchlist services, the live feed and the event statistics to the page's
 * output. The expected order is source type, identifier, then loadWarrant; the loaded record is
 * what allows the feed to start. Results, failures and price batches all leave through the weakly
 * held output and are dropped when it is gone. The stored record changes only on a load or when
 * its watchlist flag is set.
 */
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractor.h"

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractorOutput.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

WarrantDetailsInteractor::WarrantDetailsInteractor(std::unique_ptr<WarrantsContentService> warrantsContentService,
                                                   std::unique_ptr<WatchlistContentService> watchlistContentService,
                                                   SocketsFacadeProvider socketsFacadeProvider,
                                                   std::unique_ptr<AppActivityService> appActivityService,
                                                   Statistics* statistics)
    : warrantsContentService_(std::move(warrantsContentService))
    , watchlistContentService_(std::move(watchlistContentService))
    , statistics_(statistics)
    , feed_(*this, std::move(socketsFacadeProvider), std::move(appActivityService),
            { QStringLiteral("WarrantDetailsInteractor"), [this] { return QStringList { warrantId_ }; },
              // Back in the foreground, the feed starts again only for a loaded page on top.
              [this] {
                  auto out = output();
                  return warrant_.has_value() && out && out->isViewOnTop();
              },
              &WarrantDetailsInteractor::receiveProductUpdates })
{
}

// Defined here, where the service types that the header only forward-declares are complete, as
// destroying their unique_ptrs requires.
WarrantDetailsInteractor::~WarrantDetailsInteractor() = default;

void WarrantDetailsInteractor::receiveProductUpdates(const std::vector<ProductUpdateModel>& batch)
{
    if (auto out = output()) {
        out->receiveProductUpdates(batch);
    }
}

Statistics& WarrantDetailsInteractor::statistics() const
{
    return statistics_ ? *statistics_ : ZELStatistics::shared();
}

void WarrantDetailsInteractor::setWarrantId(const QString& warrantId)
{
    warrantId_ = warrantId;
    // Recorded on each call, even with an unchanged identifier, and before anything is loaded. The
    // source type is read now, so setting it later does not alter this event.
    statistics().trackProductEvent(
        std::make_shared<ProductTraker>(warrantId_, sourceType_, K::Stats::EventType::opened));
}

// Loading

void WarrantDetailsInteractor::loadWarrant()
{
    // Works only while a shared_ptr owns the interactor; otherwise the weak pointer is empty and
    // every answer would be ignored.
    std::weak_ptr<WarrantDetailsInteractor> weakSelf = weak_from_this();
    warrantsContentService_->loadWarrant(warrantId_)
        .subscribe(
            [weakSelf](std::optional<WarrantDomainModel> warrant) {
                auto self = weakSelf.lock();
                if (!self) {
                    return;
                }
                // A successful answer without a warrant is reported separately from an error. It
                // starts no feed and leaves a previously loaded record in place.
                if (!warrant) {
                    if (auto out = self->output()) {
                        out->didLoadNoWarrant();
                    }
                    return;
                }
                // Must come before startUpdates, which does nothing while warrant_ is empty. The
                // feed is therefore asked to start before the output hears of the loaded warrant.
                self->warrant_ = std::move(warrant);
                self->startUpdates();
                if (auto out = self->output()) {
                    out->didLoadWarrant(*self->warrant_);
                }
            },
            [weakSelf](const ErrorBuilder& error) {
                if (auto self = weakSelf.lock()) {
                    self->didFail(error);
                }
            });
}

void WarrantDetailsInteractor::didFail(const ErrorBuilder& error)
{
    if (auto out = output()) {
        out->didFail(error);
    }
}

// Live prices

void WarrantDetailsInteractor::startUpdates()
{
    if (warrant_) {
        feed_.loader().startUpdates();
    }
}

void WarrantDetailsInteractor::stopUpdates()
{
    feed_.loader().stopUpdates();
}

// Watchlist

void WarrantDetailsInteractor::addToWatchlist(const QString& productId)
{
    performWatchlistRequest(productId, watchlistContentService_->addToWatchlist(productId), true);
}

void WarrantDetailsInteractor::removeFromWatchlist(const QString& productId)
{
    performWatchlistRequest(productId, watchlistContentService_->removeFromWatchlist(productId), false);
}

// Changes only the stored flag: no request is sent, no event is recorded and the output is not
// told.
void WarrantDetailsInteractor::markInWatchList()
{
    if (warrant_) {
        warrant_->isInWatchList = true;
    }
}

// Shared end of both watchlist actions: the caller supplies the request, and add selects the flag,
// the output's new state and the event type.
void WarrantDetailsInteractor::performWatchlistRequest(const QString& productId, Single<QJsonValue> request, bool add)
{
    std::weak_ptr<WarrantDetailsInteractor> weakSelf = weak_from_this();
    request.subscribe(
        [weakSelf, productId, add](const QJsonValue&) {
            auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            // The flag changes only once the service has confirmed, so after a failure it still
            // holds the old state and there is nothing to roll back.
            if (self->warrant_) {
                self->warrant_->isInWatchList = add;
            }
            if (auto out = self->output()) {
                out->didChangeWatchlistState(add);
            }
            // Recorded for each confirmed change, even if the output has gone by then. The product
            // id is captured from the call, while the source type is the one set when the answer
            // arrives.
            self->statistics().trackProductEvent(std::make_shared<ProductTraker>(
                productId, self->sourceType_,
                add ? K::Stats::EventType::addedToWatchList : K::Stats::EventType::removedFromWatchList));
        },
        [weakSelf](const ErrorBuilder& error) {
            if (auto self = weakSelf.lock()) {
                self->didFail(error);
            }
        });
}

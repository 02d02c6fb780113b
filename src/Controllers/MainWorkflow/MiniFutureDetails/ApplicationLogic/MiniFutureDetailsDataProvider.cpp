/*
 * Sends requests to the content services and passes their answers, together with batches from the
 * live loader, to one weakly held handler that is locked anew each time it is needed. Setup takes
 * two steps: the constructor wires the loader's callbacks, and the activity subscription follows
 * once a shared pointer owns the object. Batches reach the handler through the main queue, while
 * request answers go to it straight from their subscriptions and share one failure path.
 */
#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsDataProvider.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFuturesDetailsDataHandler.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/Button.h"

std::shared_ptr<MiniFutureDetailsDataProvider> MiniFutureDetailsDataProvider::make(
    const QString& miniFuturesID, std::unique_ptr<MiniFuturesContentService> miniFuturesContentService,
    std::unique_ptr<WatchlistContentService> watchlistContentService,
    std::unique_ptr<AppActivityService> appActivityService, SocketsFacadeProvider socketsFacadeProvider)
{
    std::shared_ptr<MiniFutureDetailsDataProvider> provider(new MiniFutureDetailsDataProvider(
        miniFuturesID, std::move(miniFuturesContentService), std::move(watchlistContentService),
        std::move(appActivityService), std::move(socketsFacadeProvider)));
    // weak_from_this() gives an empty pointer until a shared_ptr owns the object, so this call
    // cannot move into the constructor: callbacks registered there could not lock the provider and
    // would do nothing.
    provider->subscribeToAppActivity();
    return provider;
}

MiniFutureDetailsDataProvider::MiniFutureDetailsDataProvider(
    const QString& miniFuturesID, std::unique_ptr<MiniFuturesContentService> miniFuturesContentService,
    std::unique_ptr<WatchlistContentService> watchlistContentService,
    std::unique_ptr<AppActivityService> appActivityService, SocketsFacadeProvider socketsFacadeProvider)
    : miniFuturesContentService_(std::move(miniFuturesContentService))
    , watchlistContentService_(std::move(watchlistContentService))
    , miniFuturesID_(miniFuturesID)
    , appActivityService_(std::move(appActivityService))
{
    // The handlers run only while the provider owns the loader, so `this` is alive in them; a
    // batch posted to the main queue holds the provider weakly.
    SocketsUpdatesLoaderImpl::Handlers handlers;
    handlers.identifiers = [this] { return QStringList { miniFuturesID_ }; };
    handlers.products = [this](const std::vector<ProductUpdateModel>& batch) {
        std::weak_ptr<MiniFutureDetailsDataProvider> weakSelf = weak_from_this();
        // The closure copies the batch, because the reference need not outlive this call, and
        // looks the handler up only when it runs, so a page closed in between gets nothing.
        MainQueue::async([weakSelf, batch] {
            auto self = weakSelf.lock();
            if (auto handler = self ? self->dataHandler() : nullptr) {
                handler->didReceiveUpdates(batch);
            }
        });
    };
    // Back in the foreground the feed starts again even for a page under another screen.
    handlers.isOnTop = [] { return true; };
    SocketsUpdatesLoaderImpl::Settings settings;
    settings.interval = kBatchInterval;
    settings.ownerName = QStringLiteral("MiniFutureDetailsDataProvider");
    live_ = std::make_unique<SocketsUpdatesLoaderImpl>(std::move(socketsFacadeProvider), settings, std::move(handlers));
}

// Defined here because the header only forward-declares the services, and unique_ptr needs their
// complete types to delete them.
MiniFutureDetailsDataProvider::~MiniFutureDetailsDataProvider()
{
    appActivityService_.reset();
}

void MiniFutureDetailsDataProvider::subscribeToAppActivity()
{
    // Without an activity service, background and foreground changes do not reach the feed; the
    // page's own start and stop calls still do.
    if (!appActivityService_) {
        return;
    }
    std::weak_ptr<MiniFutureDetailsDataProvider> weakSelf = weak_from_this();
    appActivityService_->setOnDidEnterBackground([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->live_->didEnterBackground();
        }
    });
    appActivityService_->setOnWillEnterForeground([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->live_->willEnterForeground();
        }
    });
}

void MiniFutureDetailsDataProvider::loadMiniFuture()
{
    std::weak_ptr<MiniFutureDetailsDataProvider> weakSelf = weak_from_this();
    miniFuturesContentService_->loadMiniFuture(miniFuturesID_)
        .subscribe(
            [weakSelf](std::optional<MiniFutureDomainModel> record) {
                auto self = weakSelf.lock();
                if (!self) {
                    return;
                }
                if (!record) {
                    // Nothing to show: the page stays empty, without a spinning indicator.
                    if (auto handler = self->dataHandler()) {
                        handler->showLoading(false);
                    }
                    return;
                }
                // Stored before the handler is told, so a handler that reads miniFuture() while
                // taking the record already finds it. It is stored even when the handler is gone.
                self->miniFuture_.emplace(*record);
                if (auto handler = self->dataHandler()) {
                    handler->didLoadMiniFuture(*record);
                }
            },
            [weakSelf](const ErrorBuilder& error) {
                if (auto self = weakSelf.lock()) {
                    self->didFail(error);
                }
            });
}

// The failure path of the load and of both watchlist requests. The loading indicator ends first,
// then the error is shown; without a handler the error is dropped.
void MiniFutureDetailsDataProvider::didFail(const ErrorBuilder& error) const
{
    if (auto handler = dataHandler()) {
        handler->showLoading(false);
        handler->showError(error);
    }
}

void MiniFutureDetailsDataProvider::startUpdates()
{
    live_->startUpdates();
}

void MiniFutureDetailsDataProvider::stopUpdates()
{
    live_->stopUpdates();
}

void MiniFutureDetailsDataProvider::addToWatchlist()
{
    // The flag is the membership to show once the request succeeds. Nothing is written beforehand,
    // so a failure has nothing to undo.
    performWatchlistRequest(watchlistContentService_->addToWatchlist(miniFuturesID_), true);
}

void MiniFutureDetailsDataProvider::removeFromWatchlist()
{
    performWatchlistRequest(watchlistContentService_->removeFromWatchlist(miniFuturesID_), false);
}

void MiniFutureDetailsDataProvider::performWatchlistRequest(Single<QJsonValue> request, bool isInWatchList)
{
    std::weak_ptr<MiniFutureDetailsDataProvider> weakSelf = weak_from_this();
    request.subscribe(
        [weakSelf, isInWatchList](const QJsonValue&) {
            auto self = weakSelf.lock();
            auto handler = self ? self->dataHandler() : nullptr;
            if (!handler) {
                return;
            }
            // Bound by reference, so the write lands in the page's own record, which the next
            // toggle reads to choose between adding and removing. A copy here would leave that
            // choice on the old membership.
            if (auto& viewModel = handler->viewModel()) {
                viewModel->isInWatchList = isInWatchList;
            }
            if (ui::Button* button = handler->watchlistNavigationButton()) {
                button->setSelected(isInWatchList);
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (auto self = weakSelf.lock()) {
                self->didFail(error);
            }
        });
}

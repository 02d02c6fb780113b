/*
 * A load goes through the content service, and its answer counts only if its currency is still the
 * selected one. An accepted answer records the ids of its pairs, queues the rows for the output on
 * the main queue and starts the live feed, which reads those ids back through a handler. Price
 * batches then go straight on to the output. Until a first list has been accepted there are no
 * ids, and starting the feed does nothing.
 */
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/Interactor/PairsInteractor.h"

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/Interactor/PairsInteractorOutput.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Core/MainQueue.h"

PairsInteractor::PairsInteractor(K::Pairs::ContentType type, std::unique_ptr<PairContentService> service,
                                 SocketsFacadeProvider socketsFacadeProvider,
                                 std::unique_ptr<AppActivityService> appActivityService)
    : type_(type)
    , service_(std::move(service))
    , appActivityService_(std::move(appActivityService))
{
    LiveListUpdates::Handlers handlers;
    // Evaluated at each call, so a restarted feed gets the ids of the latest accepted list; before
    // the first one it gets an empty list.
    handlers.feed.identifiers = [this] { return pairIds_.value_or(QStringList()); };
    // Held weakly: the facade may outlive a call.
    handlers.feed.products = [this](const std::vector<ProductUpdateModel>& batch) {
        // The lookup is made at each call because weak_from_this() yields nothing while the
        // constructor is still running.
        auto self = weak_from_this().lock();
        if (auto out = self ? output() : nullptr) {
            out->receiveProductUpdates(batch);
        }
    };
    // Back in the foreground, only a list that has rows starts again, and only on top.
    handlers.feed.isOnTop = [this] {
        auto out = output();
        return pairIds_.has_value() && out && out->isParentOnTop();
    };
    LiveListUpdates::Settings settings;
    settings.startsOnlyWhenShown = false;
    settings.feed.interval = 1.0;
    settings.feed.updateMode = K::Socket::UpdateModeType::hell;
    settings.feed.restartsRunningSocket = true;
    settings.feed.ownerName = QStringLiteral("PairsInteractor");
    live_ = std::make_unique<LiveListUpdates>(std::move(socketsFacadeProvider), settings, std::move(handlers));
}

PairsInteractor::~PairsInteractor()
{
    appActivityService_.reset();
}

void PairsInteractor::subscribeToAppActivity()
{
    if (appActivityService_) {
        live_->subscribeToAppActivity(*appActivityService_);
    }
}

void PairsInteractor::loadPairs(K::Pairs::Currency currency)
{
    // Set before the request goes out, so an answer to an earlier request for another currency no
    // longer matches when it arrives.
    currency_ = currency;
    std::weak_ptr<PairsInteractor> weakSelf = weak_from_this();
    service_->loadPairs(currency).subscribe(
        weakSelf,
        [weakSelf, currency](std::vector<K::Pairs::PairType> pairs) {
            if (auto self = weakSelf.lock()) {
                self->handlePairs(currency, std::move(pairs));
            }
        },
        [weakSelf, currency](ErrorBuilder error) {
            if (auto self = weakSelf.lock()) {
                self->handleLoadError(currency, error);
            }
        });
}

void PairsInteractor::handlePairs(K::Pairs::Currency currency, std::vector<K::Pairs::PairType> pairs)
{
    if (currency != currency_) {
        // Another tab was chosen since: its own answer replaces the rows.
        return;
    }
    QStringList ids;
    ids.reserve(qsizetype(pairs.size()));
    for (const K::Pairs::PairType& pair : pairs) {
        ids.append(QString::number(K::Pairs::fields(pair).id));
    }
    std::weak_ptr<PairsInteractor> weakSelf = weak_from_this();
    // The output is looked up when the queued block runs, not now, so a page closed in between
    // gets no rows.
    MainQueue::async([weakSelf, pairs = std::move(pairs)] {
        auto self = weakSelf.lock();
        if (auto out = self ? self->output() : nullptr) {
            out->didLoadPairs(pairs);
        }
    });
    // The feed is subscribed before the new rows show, whether or not the page is visible.
    pairIds_ = std::move(ids);
    startUpdates();
}

void PairsInteractor::handleLoadError(K::Pairs::Currency currency, const ErrorBuilder& error)
{
    // A failure, stale or not, leaves pairIds_ as it was, so startUpdates() still works for the
    // list loaded before.
    if (currency != currency_) {
        return;
    }
    std::weak_ptr<PairsInteractor> weakSelf = weak_from_this();
    live_->retryWhileOffline([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->loadPairs(self->currency_);
        }
    });
    if (auto out = output()) {
        out->didFailLoading(error);
    }
}

void PairsInteractor::startUpdates()
{
    // Only the lack of any accepted list stops here: a list that loaded empty still has a value
    // and passes.
    if (!pairIds_) {
        return;
    }
    live_->start();
}

void PairsInteractor::stopUpdates()
{
    live_->stop();
}

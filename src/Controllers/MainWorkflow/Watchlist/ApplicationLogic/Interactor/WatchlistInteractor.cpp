/*
 * Runs the watchlist's loading, live prices, removals and product search, and reports to a weakly
 * held output. A loaded watchlist is stored first; the feed's identifiers, the alert lookup and
 * removals then work from that stored copy. Service answers come back through callbacks that do
 * nothing once the interactor is gone. Search keeps an index of its own, filled by one call and
 * queried by another, and starting it stops the price feed.
 */
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractor.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractorOutput.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/Application.h"

#include <QJsonValue>

#include <algorithm>

namespace {

// An identifier may be text or an integer; these overloads bring both to text, so the templates
// below work on either. The integer 42 and the text "42" compare equal.
QString identifier(const QString& id)
{
    return id;
}

QString identifier(qint64 id)
{
    return QString::number(id);
}

template<typename Record>
QString identifierOf(const Record& record)
{
    return identifier(record.id);
}

template<typename Record>
void appendIdentifiers(QStringList& ids, const std::vector<Record>& records)
{
    for (const Record& record : records) {
        ids.append(identifierOf(record));
    }
}

// Drops each record with the identifier, so duplicates in a section go together; a section without
// it stays as it was.
template<typename Record>
void removeIdentifier(std::vector<Record>& records, const QString& id)
{
    std::erase_if(records, [&id](const Record& record) { return identifierOf(record) == id; });
}

// Gives the first match or null. The pointer leads into the vector itself, so it holds only until
// the records change.
template<typename Record>
const Record* find(const std::vector<Record>& records, const QString& id)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&id](const Record& record) { return identifierOf(record) == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

WatchlistInteractor::WatchlistInteractor(std::unique_ptr<WatchlistContentService> contentService,
                                         SocketsFacadeProvider socketsFacadeProvider,
                                         std::unique_ptr<AppActivityService> appActivityService, Statistics* statistics)
    : contentService_(std::move(contentService))
    , statistics_(statistics)
    , appActivityService_(std::move(appActivityService))
{
    // The handlers hold the interactor weakly: the facade may outlive a call.
    LiveListUpdates::Handlers handlers;
    // Evaluated when the feed asks, so a subscription follows the sections as the latest load or
    // removal left them.
    handlers.feed.identifiers = [this] {
        return watchlistItems_ ? subscriptionIdentifiers(*watchlistItems_) : QStringList();
    };
    handlers.feed.products = [this](const std::vector<ProductUpdateModel>& batch) {
        // Taken when a batch arrives and not in the constructor body, where weak_from_this is
        // still empty because no shared_ptr owns the object yet.
        std::weak_ptr<WatchlistInteractor> weakSelf = weak_from_this();
        // The batch is copied into the task, since the reference may be gone by the time the main
        // queue runs it. The output is looked up only then.
        MainQueue::async([weakSelf, batch] {
            auto self = weakSelf.lock();
            if (auto out = self ? self->output() : nullptr) {
                out->receiveProductUpdates(batch);
            }
        });
    };
    // Back in the foreground, a loaded watchlist subscribes again when its screen is on top.
    handlers.feed.isOnTop = [this] {
        auto out = output();
        return watchlistItems_.has_value() && out && out->isViewOnTop();
    };
    LiveListUpdates::Settings settings;
    settings.feed.interval = kBatchInterval;
    settings.feed.updateMode = K::Socket::UpdateModeType::hell;
    // startUpdates runs after each load, when a socket may still be open for the earlier set of
    // identifiers.
    settings.feed.restartsRunningSocket = true;
    settings.feed.ownerName = QStringLiteral("WatchlistInteractor");
    // The feed runs on while the tab is left or covered.
    settings.startsOnlyWhenShown = false;
    live_ = std::make_unique<LiveListUpdates>(std::move(socketsFacadeProvider), settings, std::move(handlers));
}

WatchlistInteractor::~WatchlistInteractor()
{
    // Goes first, while live_, which was subscribed to it, still exists.
    appActivityService_.reset();
}

void WatchlistInteractor::subscribeToAppActivity()
{
    if (appActivityService_) {
        live_->subscribeToAppActivity(*appActivityService_);
    }
}

Statistics& WatchlistInteractor::statistics() const
{
    return statistics_ ? *statistics_ : ZELStatistics::shared();
}

// The order differs from the table's section indexes, and an identifier present in two sections is
// listed twice.
QStringList WatchlistInteractor::subscriptionIdentifiers(const WatchlistItems& items)
{
    QStringList ids;
    appendIdentifiers(ids, items.warrants);
    appendIdentifiers(ids, items.miniFutures);
    appendIdentifiers(ids, items.underlyings);
    appendIdentifiers(ids, items.etf);
    appendIdentifiers(ids, items.mf);
    appendIdentifiers(ids, items.indices);
    appendIdentifiers(ids, items.currencyPairs);
    appendIdentifiers(ids, items.preciousMetals);
    appendIdentifiers(ids, items.cryptos);
    return ids;
}

// Loading

void WatchlistInteractor::loadWatchlist()
{
    std::weak_ptr<WatchlistInteractor> weakSelf = weak_from_this();
    contentService_->loadWatchlist().subscribe(
        weakSelf,
        [weakSelf](WatchlistItems items) {
            if (auto self = weakSelf.lock()) {
                self->handleWatchlist(std::move(items));
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (auto self = weakSelf.lock()) {
                self->handleLoadError(error);
            }
        });
}

void WatchlistInteractor::handleWatchlist(WatchlistItems items)
{
    ui::Application::shared()->setApplicationIconBadgeNumber(0);
    watchlistItems_ = std::move(items);
    // The rows show on a later pass; the feed is subscribed before they do.
    std::weak_ptr<WatchlistInteractor> weakSelf = weak_from_this();
    MainQueue::async([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->showWatchlist();
        }
    });
    startUpdates();
}

// Reads the sections stored when it runs, not those of the load that queued it, so a removal or
// newer load in between is already in what the output gets.
void WatchlistInteractor::showWatchlist()
{
    if (!watchlistItems_) {
        return;
    }
    if (auto out = output()) {
        out->didLoadWatchlist(*watchlistItems_);
    }
}

void WatchlistInteractor::handleLoadError(const ErrorBuilder& error)
{
    std::weak_ptr<WatchlistInteractor> weakSelf = weak_from_this();
    // The retry is set up before the output hears of the error. It is a full loadWatchlist, so
    // another failure comes back through here.
    live_->retryWhileOffline([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->loadWatchlist();
        }
    });
    if (auto out = output()) {
        out->didFailWithError(error);
    }
}

// Live prices

void WatchlistInteractor::startUpdates()
{
    // Before the first load there are no identifiers to subscribe.
    if (watchlistItems_) {
        live_->start();
    }
}

void WatchlistInteractor::stopUpdates()
{
    live_->stop();
}

// Removal

void WatchlistInteractor::removeItem(const QString& id)
{
    // The sections drop the product only once the service has: a refused removal leaves the
    // watchlist as the screen shows it.
    std::weak_ptr<WatchlistInteractor> weakSelf = weak_from_this();
    contentService_->removeFromWatchlist(id).subscribe(
        [weakSelf, id](const QJsonValue&) {
            if (auto self = weakSelf.lock()) {
                self->handleRemoval(id);
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            auto self = weakSelf.lock();
            if (auto out = self ? self->output() : nullptr) {
                out->didFailWithError(error);
            }
        });
}

// Runs after the service's confirmation. The product is dropped from a copy of all nine sections,
// which replaces the stored one before the output is told, so an output that reads the sections
// back no longer finds it. The running feed is not restarted here.
void WatchlistInteractor::handleRemoval(const QString& id)
{
    WatchlistItems items = watchlistItems_.value_or(WatchlistItems {});
    removeIdentifier(items.warrants, id);
    removeIdentifier(items.underlyings, id);
    removeIdentifier(items.etf, id);
    removeIdentifier(items.mf, id);
    removeIdentifier(items.indices, id);
    removeIdentifier(items.currencyPairs, id);
    removeIdentifier(items.preciousMetals, id);
    removeIdentifier(items.miniFutures, id);
    removeIdentifier(items.cryptos, id);
    watchlistItems_ = std::move(items);
    if (auto out = output()) {
        out->didRemoveItem(id);
    }
    statistics().trackProductEvent(std::make_shared<ProductTraker>(id, K::Stats::SourceType::nonSpecified,
                                                                   K::Stats::EventType::removedFromWatchList));
}

// Alert editor

std::optional<K::AlertModuleType> WatchlistInteractor::alertModuleType(const QString& itemId) const
{
    if (!watchlistItems_) {
        return std::nullopt;
    }
    // The first hit returns, so the order of the blocks decides which kind wins when two sections
    // hold the same identifier. Identifiers are compared as text: a row's "42" finds a record
    // whose integer identifier is 42.
    const WatchlistItems& items = *watchlistItems_;
    // Shares first: an identifier shared by a share and a fund names the share.
    if (const auto* record = find(items.underlyings, itemId)) {
        return K::AlertModuleType::underlying(*record);
    }
    if (const auto* record = find(items.etf, itemId)) {
        return K::AlertModuleType::fund(*record);
    }
    if (const auto* record = find(items.mf, itemId)) {
        return K::AlertModuleType::fund(*record);
    }
    if (const auto* record = find(items.warrants, itemId)) {
        return K::AlertModuleType::warrant(*record);
    }
    if (const auto* record = find(items.indices, itemId)) {
        return K::AlertModuleType::index(*record);
    }
    if (const auto* record = find(items.currencyPairs, itemId)) {
        return K::AlertModuleType::currencyPair(*record);
    }
    if (const auto* record = find(items.preciousMetals, itemId)) {
        return K::AlertModuleType::preciousMetal(*record);
    }
    if (const auto* record = find(items.miniFutures, itemId)) {
        return K::AlertModuleType::miniFuture(*record);
    }
    if (const auto* record = find(items.cryptos, itemId)) {
        return K::AlertModuleType::crypto(*record);
    }
    return std::nullopt;
}

// Search

void WatchlistInteractor::loadSearchItems()
{
    stopUpdates();
    std::weak_ptr<WatchlistInteractor> weakSelf = weak_from_this();
    // An index from an earlier search stays in use until the new one arrives, and also if this
    // load fails. The arrival is not announced to the output; the next filterSearchItems call
    // picks the new index up.
    contentService_->loadSearchIndex().subscribe(
        weakSelf,
        [weakSelf](WatchlistSearchIndex index) {
            if (auto self = weakSelf.lock()) {
                self->searchIndex_ = std::move(index);
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            auto self = weakSelf.lock();
            if (auto out = self ? self->output() : nullptr) {
                out->didFailWithError(error);
            }
        });
}

// Runs synchronously on the stored index. The result is a local handed over by reference, so the
// output must copy what it keeps beyond the call.
void WatchlistInteractor::filterSearchItems(const QString& text)
{
    if (!searchIndex_) {
        return;
    }
    const WatchlistSearchItems result = searchIndex_->filter(text);
    if (auto out = output()) {
        out->didLoadSearchItems(result, text);
    }
}

#include "WatchKitAppHandler.h"

#include "Application/Watch/WatchAppDataAdapter.h"
#include "Application/Watch/WatchItemText.h"
#include "Application/Watch/WatchMessageKeys.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/WatchSession.h"

#include <QMetaType>

#include <optional>

namespace {

using Adapter = std::weak_ptr<const WatchAppDataAdapter>;

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// The "id" of a "newsDetails" message: "parameters" must be a non-empty dictionary of texts.
std::optional<QString> newsId(const QVariantMap& message)
{
    const QVariant parameters = message.value(QLatin1String(K::Watch::kParametersKey));
    if (parameters.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap texts = parameters.toMap();
    if (texts.isEmpty()) {
        return std::nullopt;
    }
    for (const QVariant& value : texts) {
        if (!isText(value)) {
            return std::nullopt;
        }
    }
    const auto id = texts.constFind(QLatin1String(K::Watch::kIdParameter));
    if (id == texts.constEnd()) {
        return std::nullopt;
    }
    return id->toString();
}

QVariantMap result(const QVariant& value)
{
    return { { QLatin1String(K::Watch::kResultReplyKey), value } };
}

// The failure callback: holds no reference to the handler.
WatchAppDataService::Failure replyWithError(const WatchReplyHandler& replyHandler)
{
    return [replyHandler](const ErrorBuilder& error) {
        const QVariantMap details {
            { QLatin1String(K::Watch::kCodeKey), error.code() },
            { QLatin1String(K::Watch::kDescriptionKey), error.localizedDescription() },
        };
        replyHandler({ { QLatin1String(K::Watch::kErrorReplyKey), details } });
    };
}

// The success callback of a list: each record becomes an item while the handler exists; one
// that arrives after it is gone is left out.
template<typename Record, typename MakeItem>
WatchAppDataService::Success<std::vector<Record>>
replyWithItems(const Adapter& adapter, const WatchReplyHandler& replyHandler, MakeItem makeItem)
{
    return [adapter, replyHandler, makeItem](const std::vector<Record>& records) {
        QVariantList items;
        for (const Record& record : records) {
            if (const auto alive = adapter.lock()) {
                items.append(makeItem(*alive, record));
            }
        }
        replyHandler(result(items));
    };
}

QVariantMap shareListItem(const WatchAppDataAdapter&, const UnderlyingDomainModel& share)
{
    return WatchItemText::priceItem(share.title, share.lastTraded, share.priceChangePct);
}

QVariantMap indexListItem(const WatchAppDataAdapter&, const IndexDomainModel& index)
{
    QVariantMap item = WatchItemText::indexItem(index);
    item.insert(QLatin1String(K::Watch::kDateKey), WatchItemText::date(index.priceDateTime));
    return item;
}

QVariantMap newsItem(const WatchAppDataAdapter& adapter, const NewsDomainModel& news)
{
    return adapter.makeItem(news);
}

// Shares, then warrants, then indices; the watchlist's other sections stay on the phone.
QVariantList watchlistItems(const WatchAppDataAdapter& adapter, const WatchlistItems& watchlist)
{
    QVariantList items;
    for (const UnderlyingDomainModel& share : watchlist.underlyings) {
        items.append(adapter.makeItem(share));
    }
    for (const WarrantDomainModel& warrant : watchlist.warrants) {
        items.append(adapter.makeItem(warrant));
    }
    for (const IndexDomainModel& index : watchlist.indices) {
        QVariantMap item = WatchItemText::indexItem(index);
        item.insert(QLatin1String(K::Watch::kProductTypeKey), QLatin1String(K::Watch::kIndexProductType));
        items.append(item);
    }
    return items;
}

} // namespace

WatchKitAppHandler::WatchKitAppHandler(WatchSession* session, std::unique_ptr<WatchAppDataService> dataService,
                                       std::unique_ptr<WatchAppDataAdapter> adapter)
    : dataService_(std::move(dataService))
    , session_(session)
    , adapter_(std::move(adapter))
{
}

WatchKitAppHandler::~WatchKitAppHandler()
{
    // Waits for a message being handled on the session's thread (the session's promise).
    if (session_ && session_->delegate() == this) {
        session_->setDelegate(nullptr);
    }
}

void WatchKitAppHandler::sessionActivationDidComplete(bool activated)
{
    Logger::log(activated ? QStringLiteral("Watch session activated") : QStringLiteral("Watch session not activated"),
                Logger::LogType::default_, Logger::Level::info);
}

void WatchKitAppHandler::sessionDidReceiveMessage(WatchSession& session, const QVariantMap& message,
                                                  WatchReplyHandler replyHandler)
{
    if (!session.isPaired() || !session.isWatchAppInstalled() || message.isEmpty() || !replyHandler) {
        return;
    }
    const QVariant requestValue = message.value(QLatin1String(K::Watch::kRequestKey));
    if (!isText(requestValue)) {
        return;
    }
    const QString request = requestValue.toString();
    const Adapter adapter = adapter_;
    const WatchAppDataService::Failure failure = replyWithError(replyHandler);

    if (request == QLatin1String(K::Watch::kSMIRequest)) {
        dataService_->loadSMIUnderlyings(replyWithItems<UnderlyingDomainModel>(adapter, replyHandler, shareListItem),
                                         failure);
    } else if (request == QLatin1String(K::Watch::kMidCapRequest)) {
        dataService_->loadMidCapUnderlyings(replyWithItems<UnderlyingDomainModel>(adapter, replyHandler, shareListItem),
                                            failure);
    } else if (request == QLatin1String(K::Watch::kMarketsRequest)) {
        dataService_->loadMarkets(replyWithItems<IndexDomainModel>(adapter, replyHandler, indexListItem), failure);
    } else if (request == QLatin1String(K::Watch::kWatchlistRequest)) {
        dataService_->loadWatchlist(
            [adapter, replyHandler](const WatchlistItems& watchlist) {
                const auto alive = adapter.lock();
                replyHandler(result(alive ? watchlistItems(*alive, watchlist) : QVariantList()));
            },
            failure);
    } else if (request == QLatin1String(K::Watch::kNewsRequest)) {
        dataService_->loadNews(replyWithItems<NewsDomainModel>(adapter, replyHandler, newsItem), failure);
    } else if (request == QLatin1String(K::Watch::kNewsDetailsRequest)) {
        const std::optional<QString> id = newsId(message);
        if (!id) {
            return;
        }
        dataService_->loadNewsDetails(
            *id,
            [adapter, replyHandler](const NewsDomainModel& news) {
                const auto alive = adapter.lock();
                replyHandler(result(alive ? alive->makeItem(news) : QVariantMap()));
            },
            failure);
    }
}

#include "Application/Watch/WatchAppDataAdapterImpl.h"

#include "Application/Watch/WatchItemText.h"
#include "Application/Watch/WatchMessageKeys.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

namespace {

// A share or warrant of the watchlist.
template<typename Record>
QVariantMap watchlistQuote(const Record& record, const char* productType)
{
    QVariantMap item = WatchItemText::priceItem(record.title, record.lastTraded, record.priceChangePct);
    item.insert(QLatin1String(K::Watch::kBidKey), WatchItemText::number(record.priceBid));
    item.insert(QLatin1String(K::Watch::kAskKey), WatchItemText::number(record.priceAsk));
    item.insert(QLatin1String(K::Watch::kProductTypeKey), QLatin1String(productType));
    return item;
}

} // namespace

QVariantMap WatchAppDataAdapterImpl::makeItem(const UnderlyingDomainModel& underlying) const
{
    return watchlistQuote(underlying, K::Watch::kShareProductType);
}

QVariantMap WatchAppDataAdapterImpl::makeItem(const WarrantDomainModel& warrant) const
{
    return watchlistQuote(warrant, K::Watch::kWarrantProductType);
}

QVariantMap WatchAppDataAdapterImpl::makeItem(const NewsDomainModel& news) const
{
    return {
        { QLatin1String(K::Watch::kIdKey), news.id },
        { QLatin1String(K::Watch::kTitleKey), news.headline },
        { QLatin1String(K::Watch::kTextKey), news.text },
        { QLatin1String(K::Watch::kDateKey), WatchItemText::date(news.publishDate) },
        { QLatin1String(K::Watch::kWasReadKey),
          news.wasRead.value_or(false) ? QStringLiteral("true") : QStringLiteral("false") },
    };
}

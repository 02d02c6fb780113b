/*
 * Turns watchlist and product-list replies into typed sections. The load methods pair a transport
 * stream with sectionsReader(), which carries a copy of the mapper; two of them add a step that
 * sorts the sections or builds the search index before delivery. Adding and removing skip the
 * section reader and pass on the reply's value.
 */
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentServiceImpl.h"

#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

#include <optional>
#include <type_traits>

WatchlistContentServiceImpl::WatchlistContentServiceImpl(std::shared_ptr<WatchlistTransportService> transportService,
                                                         NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

namespace {

// What the title order reads of a record.
struct TitleOnly {
    QString title;
    // Stays 0 for each record, so it cannot tell two records apart and only the title can.
    double priceChangePct = 0;
};

template<typename Record>
QString titleOf(const Record& record)
{
    // decltype of a plain member access gives the declared type, without the const of the
    // reference, so the comparison also holds for a const record. The other branch is not
    // instantiated for an optional title.
    if constexpr (std::is_same_v<decltype(record.title), std::optional<QString>>) {
        return record.title.value_or(QString());
    } else {
        return record.title;
    }
}

template<typename Record>
void sortByTitle(std::vector<Record>& records)
{
    ProductSorting::sort(records, false, [](const Record& record) { return TitleOnly { titleOf(record) }; });
}

} // namespace

// Static, so the arranging lambda in loadWatchlist() can call it without capturing the service. A
// section added to WatchlistItems needs its own line here, or it stays in reply order.
void WatchlistContentServiceImpl::sortSections(WatchlistItems& items)
{
    sortByTitle(items.warrants);
    sortByTitle(items.underlyings);
    sortByTitle(items.etf);
    sortByTitle(items.mf);
    sortByTitle(items.indices);
    sortByTitle(items.currencyPairs);
    sortByTitle(items.preciousMetals);
    sortByTitle(items.miniFutures);
    sortByTitle(items.cryptos);
}

Single<WatchlistItems> WatchlistContentServiceImpl::loadWatchlist()
{
    return ReplyMapping::readArranged<WatchlistItems>(transportService_->loadWatchlist(true),
                                                      sectionsReader<WatchlistItems>(), [](WatchlistItems items) {
                                                          sortSections(items);
                                                          return items;
                                                      });
}

Single<WatchlistItems> WatchlistContentServiceImpl::loadWatchlistWithoutForbiddenHandling()
{
    // Passing false makes a refused session end in the forbidden error. There is no arranging
    // step, so the sections keep the order of the reply.
    return ReplyMapping::read<WatchlistItems>(transportService_->loadWatchlist(false),
                                              sectionsReader<WatchlistItems>());
}

Single<WatchlistSearchItems> WatchlistContentServiceImpl::loadSearchItems()
{
    return ReplyMapping::read<WatchlistSearchItems>(transportService_->loadSearchItems(true),
                                                    sectionsReader<WatchlistSearchItems>());
}

Single<WatchlistSearchIndex> WatchlistContentServiceImpl::loadSearchIndex()
{
    // The first type is what the reader decodes, the second what the stream delivers. The decoded
    // lists are moved into the index, not copied.
    return ReplyMapping::readArranged<WatchlistSearchItems, WatchlistSearchIndex>(
        transportService_->loadSearchItems(true), sectionsReader<WatchlistSearchItems>(),
        [](WatchlistSearchItems items) { return WatchlistSearchIndex(std::move(items)); });
}

Single<QJsonValue> WatchlistContentServiceImpl::addToWatchlist(const QString& id)
{
    return JsonReply::values(transportService_->addToWatchlist(id));
}

Single<QJsonValue> WatchlistContentServiceImpl::removeFromWatchlist(const QString& id)
{
    return JsonReply::values(transportService_->removeFromWatchlist(id));
}

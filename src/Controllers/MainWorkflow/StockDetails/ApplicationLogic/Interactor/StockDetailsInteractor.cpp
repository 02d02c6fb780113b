/*
 * Loads one product of a given kind, holds it as a variant, and keeps it current from live updates
 * and watchlist answers. The module type has to be set before loadData(), which picks the service
 * by it; an answer then ends in didLoad() or didFail(). Each change to the record goes through
 * storeProduct(), which also decides whether the "opened" event is due. The output is held weakly
 * and looked up at each use, so an answer that arrives after the page has gone still updates the
 * record and is just not reported.
 */
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractor.h"

#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractorOutput.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Core/Overloaded.h"

namespace {

using ModuleKind = K::StockDetails::ModuleType::Kind;

} // namespace

StockDetailsInteractor::StockDetailsInteractor(Services services, SocketsFacadeProvider socketsFacadeProvider,
                                               std::unique_ptr<AppActivityService> appActivityService,
                                               Statistics* statistics)
    : services_(std::move(services))
    , statistics_(statistics)
    , feed_(*this, std::move(socketsFacadeProvider), std::move(appActivityService),
            { QStringLiteral("StockDetailsInteractor"),
              [this] {
                  // The page follows a single product, so the list holds one identifier, or
                  // nothing before the first load succeeds.
                  const std::optional<QString> id = productId();
                  return id ? QStringList { *id } : QStringList();
              },
              // Back in the foreground, the feed starts again only for a loaded page on top.
              [this] {
                  auto out = output();
                  return product_.has_value() && out && out->isViewOnTop();
              },
              &StockDetailsInteractor::applyProductUpdates })
{
}

// Defined here, where the service types are complete: the unique_ptr members need the full types
// to delete them.
StockDetailsInteractor::~StockDetailsInteractor() = default;

void StockDetailsInteractor::setModuleType(std::optional<K::StockDetails::ModuleType> moduleType)
{
    moduleType_ = std::move(moduleType);
    // Any other kind, and no module type at all, puts the loader back in normal mode, so a mode
    // set for an earlier type does not linger.
    const bool pairs = moduleType_
        && (moduleType_->kind == ModuleKind::currencyPairInfo || moduleType_->kind == ModuleKind::preciousMetalInfo);
    feed_.loader().setUpdateMode(pairs ? K::Socket::UpdateModeType::hell : K::Socket::UpdateModeType::normal);
}

Statistics& StockDetailsInteractor::statistics() const
{
    return statistics_ ? *statistics_ : ZELStatistics::shared();
}

// Loading

void StockDetailsInteractor::loadData()
{
    if (!moduleType_) {
        return;
    }
    const QString& id = moduleType_->id;
    switch (moduleType_->kind) {
    case ModuleKind::fundInfo: loadRecord<FundDomainModel>(services_.fund->loadFund(id)); break;
    case ModuleKind::underlyingInfo: loadRecord<UnderlyingDomainModel>(services_.underlying->loadUnderlying(id)); break;
    case ModuleKind::indexInfo:
        // An index arrives as a plain value. Wrapping it in an optional lets it share
        // loadRecord(); since the wrapper is always filled, an index never takes the absent-record
        // path.
        loadRecord<IndexDomainModel>(services_.indices->loadIndex(id).map(
            [](IndexDomainModel index) { return std::optional<IndexDomainModel>(std::move(index)); }));
        break;
    case ModuleKind::currencyPairInfo: loadPair<CurrencyPairDomainModel>(services_.currencyPairs->loadPair(id)); break;
    case ModuleKind::preciousMetalInfo:
        loadPair<PreciousMetalDomainModel>(services_.preciousMetals->loadPair(id));
        break;
    case ModuleKind::cryptoInfo: loadCrypto(id); break;
    }
}

// Common end of the requests that answer with an optional: a record goes to didLoad(), an empty
// answer becomes a mapping error, and a failed request passes its own error on unchanged.
template<typename Record>
void StockDetailsInteractor::loadRecord(Single<std::optional<Record>> request)
{
    // The answer keeps the interactor until it arrives.
    auto self = shared_from_this();
    request.subscribe(
        [self](std::optional<Record> record) {
            if (record) {
                self->didLoad(std::move(*record));
            } else {
                self->didFail(ErrorBuilder(K::ErrorsConstant::mappingError));
            }
        },
        [self](const ErrorBuilder& error) { self->didFail(error); });
}

template<typename Record>
void StockDetailsInteractor::loadPair(Single<K::Pairs::PairType> request)
{
    loadRecord<Record>(request.map([](K::Pairs::PairType pair) {
        // A pair of the other family is refused like an absent record.
        Record* record = std::get_if<Record>(&pair);
        return record ? std::optional<Record>(std::move(*record)) : std::nullopt;
    }));
}

void StockDetailsInteractor::loadCrypto(const QString& id)
{
    // An identifier that is no decimal integer asks nothing and reports nothing.
    const std::optional<qint64> number = decimalIdentifier(id);
    if (!number) {
        return;
    }
    // This service takes two callbacks instead of returning a request, so the interactor is kept
    // alive by the copies of self in both.
    auto self = shared_from_this();
    services_.cryptos->loadCrypto(
        *number, [self](CryptoDetailsDTO crypto) { self->didLoad(std::move(crypto)); },
        [self](const ErrorBuilder& error) { self->didFail(error); });
}

template<typename Record>
void StockDetailsInteractor::didLoad(Record record)
{
    // Stored before anything else: startUpdates() does nothing without a record, and the output
    // reads the watchlist flag back from here while handling the callback. The record is copied in
    // because it is still passed to the output below.
    storeProduct(Product(record));
    startUpdates();
    auto out = output();
    if (!out) {
        return;
    }
    // The branch is chosen at compile time from Record. The final else takes whatever is not named
    // above, today only the crypto record, so a new kind in Product needs its own branch before
    // it.
    if constexpr (std::is_same_v<Record, FundDomainModel>) {
        out->didLoadFund(record);
    } else if constexpr (std::is_same_v<Record, UnderlyingDomainModel>) {
        out->didLoadUnderlying(record);
    } else if constexpr (std::is_same_v<Record, IndexDomainModel>) {
        out->didLoadIndex(record);
    } else if constexpr (std::is_same_v<Record, CurrencyPairDomainModel>) {
        out->didLoadCurrencyPair(record);
    } else if constexpr (std::is_same_v<Record, PreciousMetalDomainModel>) {
        out->didLoadPreciousMetal(record);
    } else {
        out->didLoadCrypto(record);
    }
}

// Serves failed loads and failed watchlist requests alike. The stored record is left as it was, so
// a failed request never changes the watchlist flag.
void StockDetailsInteractor::didFail(const ErrorBuilder& error)
{
    if (auto out = output()) {
        out->didFail(error);
    }
}

std::optional<qint64> StockDetailsInteractor::decimalIdentifier(const QString& text)
{
    // A leading sign is skipped by starting the scan at 1. "-" alone then has size equal to start
    // and is refused, as is empty text, where both are 0.
    const qsizetype start = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == start) {
        return std::nullopt;
    }
    // Checked by hand so that nothing but the digits 0 to 9 gets through: "12a" and " 12" both
    // give none, while "+12" gives 12.
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    // Digits alone do not ensure a fit: 9223372036854775808 is one above the largest 64-bit signed
    // value, so ok turns false and the result is none.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The stored record

void StockDetailsInteractor::storeProduct(Product product)
{
    product_ = std::move(product);
    // Cleared at the first record and never set again, so reloads, price updates and flag changes,
    // which all store through here, send no further event.
    if (!productFirstSet_) {
        return;
    }
    // One "opened" event per page, at its first record.
    productFirstSet_ = false;
    // Dereferencing productId() is valid because product_ was filled just above.
    statistics().trackProductEvent(
        std::make_shared<ProductTraker>(*productId(), sourceType_, K::Stats::EventType::opened));
}

std::optional<QString> StockDetailsInteractor::productId() const
{
    if (!product_) {
        return std::nullopt;
    }
    // All branches must return the same type, as std::visit requires: funds, underlyings and
    // indices carry text identifiers, and the generic branch turns the numeric ones into text,
    // such as 17 into "17".
    return std::visit(Overloaded {
                          [](const FundDomainModel& r) { return r.id; },
                          [](const UnderlyingDomainModel& r) { return r.id; },
                          [](const IndexDomainModel& r) { return r.id; },
                          [](const auto& r) { return QString::number(r.id); },
                      },
                      *product_);
}

std::optional<bool> StockDetailsInteractor::isInWatchList() const
{
    if (!product_) {
        return std::nullopt;
    }
    // The crypto record holds a plain bool, the others an optional one. Wrapping it gives a common
    // return type, and means a loaded crypto always has a known flag.
    return std::visit(Overloaded {
                          [](const CryptoDetailsDTO& r) { return std::optional<bool>(r.isInWatchList); },
                          [](const auto& r) { return r.isInWatchList; },
                      },
                      *product_);
}

std::optional<K::AlertModuleType> StockDetailsInteractor::alertModuleType() const
{
    if (!product_) {
        return std::nullopt;
    }
    // Made anew on each call from the stored record, so it starts from the prices and flag applied
    // so far.
    return std::visit([](const auto& record) { return K::AlertModuleType(record); }, *product_);
}

void StockDetailsInteractor::setInWatchList(bool inWatchList)
{
    if (!product_) {
        return;
    }
    // A copy is edited and stored back whole, which keeps storeProduct() the single place that
    // writes product_. The variant's kind does not change.
    Product product = *product_;
    std::visit([inWatchList](auto& record) { record.isInWatchList = inWatchList; }, product);
    storeProduct(std::move(product));
}

// Live prices

void StockDetailsInteractor::startUpdates()
{
    if (product_) {
        feed_.loader().startUpdates();
    }
}

void StockDetailsInteractor::stopUpdates()
{
    feed_.loader().stopUpdates();
}

void StockDetailsInteractor::applyProductUpdates(const std::vector<ProductUpdateModel>& batch)
{
    if (batch.empty()) {
        return;
    }
    // Each update in arrival order: the record ends on the newest price.
    for (const ProductUpdateModel& update : batch) {
        if (!product_) {
            break;
        }
        Product product = *product_;
        std::visit([&update](auto& record) { SocketsUpdatesAdapter::applyUpdate(update, record); }, product);
        // Read before the record is moved from on the next line. Titles are passed on for an index
        // only; for other kinds a title in the update is not reported separately.
        const bool index = std::holds_alternative<IndexDomainModel>(product);
        storeProduct(std::move(product));
        if (index && update.title) {
            if (auto out = output()) {
                out->didUpdateTitle(*update.title);
            }
        }
    }
    // Sent once, after the loop, so the output sees a record that already has the whole batch in
    // it. With three updates the record is stored three times, but this call is made once.
    if (auto out = output()) {
        out->receiveProductUpdates(batch);
    }
}

// Watchlist

void StockDetailsInteractor::addToWatchlist(const QString& productId)
{
    performWatchlistRequest(productId, services_.watchlist->addToWatchlist(productId), true);
}

void StockDetailsInteractor::removeFromWatchlist(const QString& productId)
{
    performWatchlistRequest(productId, services_.watchlist->removeFromWatchlist(productId), false);
}

void StockDetailsInteractor::performWatchlistRequest(const QString& productId, Single<QJsonValue> request, bool add)
{
    // The answer keeps the interactor until it arrives: a success is recorded even when the
    // page has gone meanwhile.
    auto self = shared_from_this();
    request.subscribe(
        [self, productId, add](const QJsonValue&) {
            // The flag is written before the output is told, because didUpdateWatchlistState()
            // carries no value and its receiver reads isInWatchList() back.
            self->setInWatchList(add);
            if (auto out = self->output()) {
                out->didUpdateWatchlistState();
            }
            // The event names the product the request was made for, not whichever one is stored
            // when the answer comes.
            self->statistics().trackProductEvent(std::make_shared<ProductTraker>(
                productId, self->sourceType_,
                add ? K::Stats::EventType::addedToWatchList : K::Stats::EventType::removedFromWatchList));
        },
        [self](const ErrorBuilder& error) { self->didFail(error); });
}

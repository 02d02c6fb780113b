#pragma once

#include "StockDetailsInteractorInput.h"

#include "Controllers/ModuleBase/DetailsPage/DetailsPageFeed.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"
#include "Library/Constants/Errors/Single.h"
#include "Library/Constants/Pairs.h"

#include <QJsonValue>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class AppActivityService;
class CryptosContentService;
class FundDataContentService;
class IndicesContentService;
class PairContentService;
class Statistics;
class StockDetailsInteractorOutput;
class UnderlyingContentService;
class WatchlistContentService;

// The business side of the product detail page. It loads the one product its module type names
// through the service of that kind and keeps the record; records one "opened" event at the first
// successful load; keeps the record's prices live through the feed (1 s batches, the fast mode for
// currency pairs and precious metals) while the page is shown and the application is in the
// foreground; and adds the product to the watchlist or removes it, recording each success.
// Every update of a batch is applied to the record in arrival order, so the record ends on the
// newest price; the presenter gets the whole batch. Main thread only; made with
// std::make_shared (the feed and activity handlers hold it weakly; a load or watchlist request
// holds it until its answer).
class StockDetailsInteractor : public StockDetailsInteractorInput,
                               public std::enable_shared_from_this<StockDetailsInteractor>
{
public:
    // The loaded record, by kind.
    using Product = std::variant<FundDomainModel, UnderlyingDomainModel, IndexDomainModel, CurrencyPairDomainModel,
                                 PreciousMetalDomainModel, CryptoDetailsDTO>;

    struct Services {
        std::unique_ptr<UnderlyingContentService> underlying;
        std::unique_ptr<FundDataContentService> fund;
        std::unique_ptr<WatchlistContentService> watchlist;
        std::unique_ptr<IndicesContentService> indices;
        std::unique_ptr<PairContentService> currencyPairs;
        std::unique_ptr<PairContentService> preciousMetals;
        std::unique_ptr<CryptosContentService> cryptos;
    };

    // `statistics` is the collector the events go to, the process's shared one when null; it
    // must outlive the interactor (the shared one lives as long as the process).
    StockDetailsInteractor(Services services, SocketsFacadeProvider socketsFacadeProvider,
                           std::unique_ptr<AppActivityService> appActivityService, Statistics* statistics = nullptr);
    ~StockDetailsInteractor() override;
    StockDetailsInteractor(const StockDetailsInteractor&) = delete;
    StockDetailsInteractor& operator=(const StockDetailsInteractor&) = delete;

    void setOutput(std::weak_ptr<StockDetailsInteractorOutput> output) { output_ = std::move(output); }
    // Routes the application's background and foreground here.
    void subscribeToAppActivity() { feed_.observeAppActivity(); }

    K::Stats::SourceType sourceType() const { return sourceType_; }
    void setSourceType(K::Stats::SourceType sourceType) { sourceType_ = sourceType; }

    void loadData() override;
    // Does nothing without a loaded product, without a facade, or while the feed is running.
    void startUpdates() override;
    void stopUpdates() override;
    void addToWatchlist(const QString& productId) override;
    void removeFromWatchlist(const QString& productId) override;
    void setInWatchList(bool inWatchList) override;

    std::optional<QString> productId() const override;
    std::optional<bool> isInWatchList() const override;
    std::optional<K::AlertModuleType> alertModuleType() const override;
    const std::optional<K::StockDetails::ModuleType>& moduleType() const override { return moduleType_; }
    void setModuleType(std::optional<K::StockDetails::ModuleType> moduleType) override;

    const std::optional<Product>& product() const { return product_; }
    const SocketsUpdatesLoaderImpl& liveUpdates() const { return feed_.loader(); }

    // A decimal integer: an optional "+" or "-", then digits only, within 64 bits; none else.
    static std::optional<qint64> decimalIdentifier(const QString& text);

private:
    template<typename Record>
    void loadRecord(Single<std::optional<Record>> request);
    template<typename Record>
    void loadPair(Single<K::Pairs::PairType> request);
    void loadCrypto(const QString& id);
    template<typename Record>
    void didLoad(Record record);
    void didFail(const ErrorBuilder& error);

    void storeProduct(Product product);
    void applyProductUpdates(const std::vector<ProductUpdateModel>& batch);
    void performWatchlistRequest(const QString& productId, Single<QJsonValue> request, bool add);
    std::shared_ptr<StockDetailsInteractorOutput> output() const { return output_.lock(); }
    Statistics& statistics() const;

    Services services_;
    std::optional<Product> product_;
    bool productFirstSet_ = true;
    std::optional<K::StockDetails::ModuleType> moduleType_;
    K::Stats::SourceType sourceType_ = K::Stats::SourceType::nonSpecified;
    Statistics* statistics_;
    std::weak_ptr<StockDetailsInteractorOutput> output_;
    // Last: it goes first, so no batch or life-cycle handler outlives the fields above.
    DetailsPageFeed<StockDetailsInteractor> feed_;
};

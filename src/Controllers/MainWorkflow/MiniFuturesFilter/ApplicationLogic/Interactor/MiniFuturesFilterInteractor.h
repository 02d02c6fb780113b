#pragma once

#include "MiniFuturesFilterInteractorInput.h"

#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class MiniFuturesContentService;
class MiniFuturesFilterInteractorOutput;
class UnderlyingContentService;
class WatchlistContentService;

// The mini-futures filter's loading and the filter being edited: the slider ranges of the chosen
// underlying (or of all mini-futures), the searchable underlyings once per module, and the
// chosen underlying's current price. It never stores a filter on the service. Made with
// std::make_shared; main thread only. Replies reach the output only while both are alive.
class MiniFuturesFilterInteractor : public MiniFuturesFilterInteractorInput,
                                    public std::enable_shared_from_this<MiniFuturesFilterInteractor>
{
public:
    MiniFuturesFilterInteractor(std::shared_ptr<MiniFuturesContentService> miniFuturesContentService,
                                std::shared_ptr<UnderlyingContentService> underlyingContentService,
                                std::shared_ptr<WatchlistContentService> contentService);

    void setOutput(std::weak_ptr<MiniFuturesFilterInteractorOutput> output) { output_ = std::move(output); }

    void loadFilterData() override;
    void selectProduct(const std::optional<ProductFilterModel>& product) override;

    const std::optional<MiniFuturesFilterDomainModel>& filterModel() const override { return filterModel_; }
    void setFilterModel(std::optional<MiniFuturesFilterDomainModel> filter) override
    {
        filterModel_ = std::move(filter);
    }
    std::optional<K::MiniFuturesFilter::ModuleType> moduleType() const override { return moduleType_; }
    void setModuleType(std::optional<K::MiniFuturesFilter::ModuleType> type) override { moduleType_ = type; }

    const std::optional<std::vector<ProductFilterModel>>& productsFilterModels() const { return productsFilterModels_; }

private:
    void handleRanges(const MiniFuturesFilterRangesDomainModel& ranges,
                      const std::vector<ProductFilterModel>& products);
    void loadCurrentPrice(const QString& productId);
    void reportFailure(const ErrorBuilder& error) const;

    std::weak_ptr<MiniFuturesFilterInteractorOutput> output_;
    std::shared_ptr<MiniFuturesContentService> miniFuturesContentService_;
    std::shared_ptr<UnderlyingContentService> underlyingContentService_;
    std::shared_ptr<WatchlistContentService> contentService_;
    std::optional<std::vector<ProductFilterModel>> productsFilterModels_;
    std::optional<K::MiniFuturesFilter::ModuleType> moduleType_;
    std::optional<MiniFuturesFilterDomainModel> filterModel_;
};

#pragma once

#include "MiniFuturesFilterInteractorInput.h"
#include "MiniFuturesFilterInteractorOutput.h"

#include "Library/BaseModule/FilterRangesInteractor.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"

#include <QString>

#include <memory>
#include <optional>

class MiniFuturesContentService;
class UnderlyingContentService;
class WatchlistContentService;

// The mini-futures filter's loading and the filter being edited (FilterRangesInteractor): the
// slider ranges of the chosen underlying (or of all mini-futures), the searchable underlyings
// once per module, and the chosen underlying's current price. It never stores a filter on the
// service. Made with std::make_shared; main thread only.
class MiniFuturesFilterInteractor
    : public MiniFuturesFilterInteractorInput,
      public FilterRangesInteractor<MiniFuturesFilterInteractor, MiniFuturesFilterRangesDomainModel,
                                    MiniFuturesFilterDomainModel, MiniFuturesFilterInteractorOutput>
{
public:
    MiniFuturesFilterInteractor(std::shared_ptr<MiniFuturesContentService> miniFuturesContentService,
                                std::shared_ptr<UnderlyingContentService> underlyingContentService,
                                std::shared_ptr<WatchlistContentService> contentService);

    void loadFilterData() override { FilterRangesInteractor::loadFilterData(); }
    void selectProduct(const std::optional<ProductFilterModel>& product) override
    {
        FilterRangesInteractor::selectProduct(product);
    }

    const std::optional<MiniFuturesFilterDomainModel>& filterModel() const override { return filterModel_; }
    void setFilterModel(std::optional<MiniFuturesFilterDomainModel> filter) override
    {
        filterModel_ = std::move(filter);
    }
    std::optional<K::MiniFuturesFilter::ModuleType> moduleType() const override { return moduleType_; }
    void setModuleType(std::optional<K::MiniFuturesFilter::ModuleType> type) override { moduleType_ = type; }

private:
    friend class FilterRangesInteractor<MiniFuturesFilterInteractor, MiniFuturesFilterRangesDomainModel,
                                        MiniFuturesFilterDomainModel, MiniFuturesFilterInteractorOutput>;

    static constexpr K::ErrorsConstant kNoProductsError = K::ErrorsConstant::noMiniFuturesExist;
    static bool productsExist(const MiniFuturesFilterRangesDomainModel& ranges)
    {
        return ranges.miniFutureExist != false;
    }
    Single<MiniFuturesFilterRangesDomainModel> requestRanges(const QString& productId);

    std::shared_ptr<MiniFuturesContentService> miniFuturesContentService_;
    std::optional<K::MiniFuturesFilter::ModuleType> moduleType_;
};

#pragma once

#include "FilterInteractorInput.h"
#include "FilterInteractorOutput.h"

#include "Library/BaseModule/FilterRangesInteractor.h"
#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"

#include <QString>

#include <memory>
#include <optional>

class IndicesContentService;
class UnderlyingContentService;
class WarrantsContentService;
class WatchlistContentService;

// The warrants filter's loading and the filter being edited (FilterRangesInteractor): the
// slider ranges of the chosen underlying (or of all warrants), the searchable underlyings once
// per module, and the chosen underlying's current price. It never stores a filter on the
// service. Made with std::make_shared; main thread only.
class FilterInteractor : public FilterInteractorInput,
                         public FilterRangesInteractor<FilterInteractor, FilterRangesDomainModel, FilterDomainModel,
                                                       FilterInteractorOutput>
{
public:
    // The indices service is held for the module's life; nothing here calls it.
    FilterInteractor(std::shared_ptr<WarrantsContentService> warrantsContentService,
                     std::shared_ptr<UnderlyingContentService> underlyingContentService,
                     std::shared_ptr<IndicesContentService> indicesContentService,
                     std::shared_ptr<WatchlistContentService> contentService);

    void loadFilterData() override { FilterRangesInteractor::loadFilterData(); }
    void selectProduct(const std::optional<ProductFilterModel>& product) override
    {
        FilterRangesInteractor::selectProduct(product);
    }

    const std::optional<FilterDomainModel>& filterModel() const override { return filterModel_; }
    void setFilterModel(std::optional<FilterDomainModel> filter) override { filterModel_ = std::move(filter); }
    std::optional<K::Filter::ModuleType> moduleType() const override { return moduleType_; }
    void setModuleType(std::optional<K::Filter::ModuleType> type) override { moduleType_ = type; }

private:
    friend class FilterRangesInteractor<FilterInteractor, FilterRangesDomainModel, FilterDomainModel,
                                        FilterInteractorOutput>;

    static constexpr K::ErrorsConstant kNoProductsError = K::ErrorsConstant::noWarrantsExist;
    static bool productsExist(const FilterRangesDomainModel& ranges) { return ranges.warrantsExist != false; }
    Single<FilterRangesDomainModel> requestRanges(const QString& productId);

    std::shared_ptr<WarrantsContentService> warrantsContentService_;
    std::shared_ptr<IndicesContentService> indicesContentService_;
    std::optional<K::Filter::ModuleType> moduleType_;
};

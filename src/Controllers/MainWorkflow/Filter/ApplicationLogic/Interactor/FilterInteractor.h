#pragma once

#include "FilterInteractorInput.h"

#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class FilterInteractorOutput;
class IndicesContentService;
class UnderlyingContentService;
class WarrantsContentService;
class WatchlistContentService;

// The warrants filter's loading and the filter being edited: the slider ranges of the chosen
// underlying (or of all warrants), the searchable underlyings once per module, and the chosen
// underlying's current price. It never stores a filter on the service. Made with
// std::make_shared; main thread only. Replies reach the output only while both are alive.
class FilterInteractor : public FilterInteractorInput, public std::enable_shared_from_this<FilterInteractor>
{
public:
    // The indices service is held for the module's life; nothing here calls it.
    FilterInteractor(std::shared_ptr<WarrantsContentService> warrantsContentService,
                     std::shared_ptr<UnderlyingContentService> underlyingContentService,
                     std::shared_ptr<IndicesContentService> indicesContentService,
                     std::shared_ptr<WatchlistContentService> contentService);

    void setOutput(std::weak_ptr<FilterInteractorOutput> output) { output_ = std::move(output); }

    void loadFilterData() override;
    void selectProduct(const std::optional<ProductFilterModel>& product) override;

    const std::optional<FilterDomainModel>& filterModel() const override { return filterModel_; }
    void setFilterModel(std::optional<FilterDomainModel> filter) override { filterModel_ = std::move(filter); }
    std::optional<K::Filter::ModuleType> moduleType() const override { return moduleType_; }
    void setModuleType(std::optional<K::Filter::ModuleType> type) override { moduleType_ = type; }

    const std::optional<std::vector<ProductFilterModel>>& productsFilterModels() const { return productsFilterModels_; }

private:
    void handleRanges(const FilterRangesDomainModel& ranges, const std::vector<ProductFilterModel>& products);
    void loadCurrentPrice(const QString& productId);
    void reportFailure(const ErrorBuilder& error) const;

    std::weak_ptr<FilterInteractorOutput> output_;
    std::shared_ptr<WarrantsContentService> warrantsContentService_;
    std::shared_ptr<UnderlyingContentService> underlyingContentService_;
    std::shared_ptr<IndicesContentService> indicesContentService_;
    std::shared_ptr<WatchlistContentService> contentService_;
    std::optional<std::vector<ProductFilterModel>> productsFilterModels_;
    std::optional<K::Filter::ModuleType> moduleType_;
    std::optional<FilterDomainModel> filterModel_;
};

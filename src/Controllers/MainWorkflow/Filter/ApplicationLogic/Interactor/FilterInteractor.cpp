#include "FilterInteractor.h"

#include "FilterInteractorOutput.h"

#include "Library/BaseModule/FilterRangesLoading.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

FilterInteractor::FilterInteractor(std::shared_ptr<WarrantsContentService> warrantsContentService,
                                   std::shared_ptr<UnderlyingContentService> underlyingContentService,
                                   std::shared_ptr<IndicesContentService> indicesContentService,
                                   std::shared_ptr<WatchlistContentService> contentService)
    : warrantsContentService_(std::move(warrantsContentService))
    , underlyingContentService_(std::move(underlyingContentService))
    , indicesContentService_(std::move(indicesContentService))
    , contentService_(std::move(contentService))
{
}

void FilterInteractor::loadFilterData()
{
    const QString productId = FilterRangesLoading::productId(filterModel_);
    const std::weak_ptr<FilterInteractor> weakSelf = weak_from_this();
    FilterRangesLoading::withProducts(warrantsContentService_->loadFilterRanges(productId), productsFilterModels_,
                                      *contentService_)
        .subscribe(
            [weakSelf](FilterRangesLoading::RangesWithProducts<FilterRangesDomainModel> reply) {
                const auto self = weakSelf.lock();
                if (!self) {
                    return;
                }
                self->productsFilterModels_ = reply.second;
                if (reply.first.warrantsExist == false) {
                    self->reportFailure(ErrorBuilder(K::ErrorsConstant::noWarrantsExist));
                    return;
                }
                self->handleRanges(reply.first, reply.second);
            },
            [weakSelf](const ErrorBuilder& error) {
                if (const auto self = weakSelf.lock()) {
                    self->reportFailure(error);
                }
            });
}

void FilterInteractor::handleRanges(const FilterRangesDomainModel& ranges,
                                    const std::vector<ProductFilterModel>& products)
{
    FilterRangesLoading::takeTitle(filterModel_, ranges);
    if (const auto output = output_.lock()) {
        output->rangesLoaded(ranges, products);
    }
    if (filterModel_ && filterModel_->productFilterModel) {
        loadCurrentPrice(filterModel_->productFilterModel->id);
    }
}

void FilterInteractor::loadCurrentPrice(const QString& productId)
{
    const std::weak_ptr<FilterInteractor> weakSelf = weak_from_this();
    FilterRangesLoading::lastTraded(*underlyingContentService_, productId)
        .subscribe(
            [weakSelf](std::optional<double> price) {
                const auto self = weakSelf.lock();
                const auto output = self ? self->output_.lock() : nullptr;
                if (output && price) {
                    output->currentPriceLoaded(*price);
                }
            },
            [weakSelf](const ErrorBuilder& error) {
                if (const auto self = weakSelf.lock()) {
                    self->reportFailure(error);
                }
            });
}

void FilterInteractor::selectProduct(const std::optional<ProductFilterModel>& product)
{
    if (FilterRangesLoading::selectProduct(filterModel_, product)) {
        loadFilterData();
    }
}

void FilterInteractor::reportFailure(const ErrorBuilder& error) const
{
    if (const auto output = output_.lock()) {
        output->loadingFailed(error);
    }
}

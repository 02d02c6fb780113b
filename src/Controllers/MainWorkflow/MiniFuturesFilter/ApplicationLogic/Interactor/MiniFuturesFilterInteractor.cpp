#include "MiniFuturesFilterInteractor.h"

#include "MiniFuturesFilterInteractorOutput.h"

#include "Library/BaseModule/FilterRangesLoading.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

MiniFuturesFilterInteractor::MiniFuturesFilterInteractor(
    std::shared_ptr<MiniFuturesContentService> miniFuturesContentService,
    std::shared_ptr<UnderlyingContentService> underlyingContentService,
    std::shared_ptr<WatchlistContentService> contentService)
    : miniFuturesContentService_(std::move(miniFuturesContentService))
    , underlyingContentService_(std::move(underlyingContentService))
    , contentService_(std::move(contentService))
{
}

void MiniFuturesFilterInteractor::loadFilterData()
{
    const QString productId = FilterRangesLoading::productId(filterModel_);
    const std::weak_ptr<MiniFuturesFilterInteractor> weakSelf = weak_from_this();
    FilterRangesLoading::withProducts(miniFuturesContentService_->loadFilterRanges(productId), productsFilterModels_,
                                      *contentService_)
        .subscribe(
            [weakSelf](FilterRangesLoading::RangesWithProducts<MiniFuturesFilterRangesDomainModel> reply) {
                const auto self = weakSelf.lock();
                if (!self) {
                    return;
                }
                self->productsFilterModels_ = reply.second;
                if (reply.first.miniFutureExist == false) {
                    self->reportFailure(ErrorBuilder(K::ErrorsConstant::noMiniFuturesExist));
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

void MiniFuturesFilterInteractor::handleRanges(const MiniFuturesFilterRangesDomainModel& ranges,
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

void MiniFuturesFilterInteractor::loadCurrentPrice(const QString& productId)
{
    const std::weak_ptr<MiniFuturesFilterInteractor> weakSelf = weak_from_this();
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

void MiniFuturesFilterInteractor::selectProduct(const std::optional<ProductFilterModel>& product)
{
    if (FilterRangesLoading::selectProduct(filterModel_, product)) {
        loadFilterData();
    }
}

void MiniFuturesFilterInteractor::reportFailure(const ErrorBuilder& error) const
{
    if (const auto output = output_.lock()) {
        output->loadingFailed(error);
    }
}

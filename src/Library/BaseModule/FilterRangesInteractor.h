#pragma once

#include "Library/BaseModule/FilterRangesLoading.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class UnderlyingContentService;
class WatchlistContentService;

// The loading rules that the warrants and mini-futures filters share, as the base of their
// interactors: the slider ranges of the filter's underlying (of all products without one), the
// searchable underlyings asked once per module, the underlying's title as the ranges give it,
// its current price, and the change of underlying. Main thread only; every reply arrives there.
// The output is held weakly and replies are dropped once the interactor is gone.
//
// Derived (made by std::make_shared) befriends this class and provides:
//     Single<Ranges> requestRanges(const QString& productId);   the ranges request
//     static bool productsExist(const Ranges&);                 false only for an explicit "none"
//     static constexpr K::ErrorsConstant kNoProductsError;       reported when none exist
template<typename Derived, typename Ranges, typename Filter, typename Output>
class FilterRangesInteractor : public std::enable_shared_from_this<Derived>
{
public:
    void setOutput(std::weak_ptr<Output> output) { output_ = std::move(output); }

    const std::optional<std::vector<ProductFilterModel>>& productsFilterModels() const { return productsFilterModels_; }

protected:
    FilterRangesInteractor(std::shared_ptr<UnderlyingContentService> underlyingContentService,
                           std::shared_ptr<WatchlistContentService> contentService)
        : underlyingContentService_(std::move(underlyingContentService))
        , contentService_(std::move(contentService))
    {
    }

    // The ranges for the filter's underlying, paired with the underlyings (stored once a load
    // delivers both); an explicit "none exist" fails with the filter's error, any request error
    // goes to the output unchanged.
    void loadFilterData()
    {
        const std::weak_ptr<Derived> weakSelf = this->weak_from_this();
        FilterRangesLoading::withProducts(derived().requestRanges(FilterRangesLoading::productId(filterModel_)),
                                          productsFilterModels_, *contentService_)
            .subscribe(
                [weakSelf](FilterRangesLoading::RangesWithProducts<Ranges> reply) {
                    const std::shared_ptr<Derived> self = weakSelf.lock();
                    if (!self) {
                        return;
                    }
                    base(*self).productsFilterModels_ = reply.second;
                    if (!Derived::productsExist(reply.first)) {
                        base(*self).reportFailure(ErrorBuilder(Derived::kNoProductsError));
                        return;
                    }
                    base(*self).handleRanges(reply.first, reply.second);
                },
                [weakSelf](const ErrorBuilder& error) {
                    if (const std::shared_ptr<Derived> self = weakSelf.lock()) {
                        base(*self).reportFailure(error);
                    }
                });
    }

    // An underlying: the filter holds only it, and loads (also for the underlying already
    // chosen). None: a filter with an underlying becomes the empty filter and loads; else nothing.
    void selectProduct(const std::optional<ProductFilterModel>& product)
    {
        if (FilterRangesLoading::selectProduct(filterModel_, product)) {
            loadFilterData();
        }
    }

    std::optional<Filter> filterModel_;

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
    static FilterRangesInteractor& base(Derived& self) { return static_cast<FilterRangesInteractor&>(self); }

    // The underlying takes the ranges' title, the output hears of the ranges, then the
    // underlying's price is asked for.
    void handleRanges(const Ranges& ranges, const std::vector<ProductFilterModel>& products)
    {
        FilterRangesLoading::takeTitle(filterModel_, ranges);
        if (const std::shared_ptr<Output> output = output_.lock()) {
            output->rangesLoaded(ranges, products);
        }
        if (filterModel_ && filterModel_->productFilterModel) {
            loadCurrentPrice(filterModel_->productFilterModel->id);
        }
    }

    // A last traded price goes to the output; no underlying or no price ends silently.
    void loadCurrentPrice(const QString& productId)
    {
        const std::weak_ptr<Derived> weakSelf = this->weak_from_this();
        FilterRangesLoading::lastTraded(*underlyingContentService_, productId)
            .subscribe(
                [weakSelf](std::optional<double> price) {
                    const std::shared_ptr<Derived> self = weakSelf.lock();
                    const std::shared_ptr<Output> output = self ? base(*self).output_.lock() : nullptr;
                    if (output && price) {
                        output->currentPriceLoaded(*price);
                    }
                },
                [weakSelf](const ErrorBuilder& error) {
                    if (const std::shared_ptr<Derived> self = weakSelf.lock()) {
                        base(*self).reportFailure(error);
                    }
                });
    }

    void reportFailure(const ErrorBuilder& error) const
    {
        if (const std::shared_ptr<Output> output = output_.lock()) {
            output->loadingFailed(error);
        }
    }

    std::weak_ptr<Output> output_;
    std::shared_ptr<UnderlyingContentService> underlyingContentService_;
    std::shared_ptr<WatchlistContentService> contentService_;
    std::optional<std::vector<ProductFilterModel>> productsFilterModels_;
};

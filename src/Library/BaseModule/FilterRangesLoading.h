#pragma once

#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Library/Constants/Errors/Single.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The steps that the warrants and mini-futures filter interactors share. The loading step: the ranges of the chosen
// underlying paired with the underlyings the search row offers. The offered list is asked for
// only while the filter has none stored; the caller stores what it gets (only a load whose two
// replies both arrived delivers), so a failed first load asks again next time.
class FilterRangesLoading
{
public:
    template<typename Ranges>
    using RangesWithProducts = std::pair<Ranges, std::vector<ProductFilterModel>>;

    // The underlyings then the indices of the product list, in the service's order: each id in
    // decimal, a missing title as the empty text. The other kinds are not offered.
    static std::vector<ProductFilterModel> productFilterModels(const WatchlistSearchItems& items);

    // The ranges with `stored` when it is set, else with the product list requested at the same
    // time (each request sent once). Either request's error ends the result unchanged.
    template<typename Ranges>
    static Single<RangesWithProducts<Ranges>> withProducts(Single<Ranges> ranges,
                                                           const std::optional<std::vector<ProductFilterModel>>& stored,
                                                           WatchlistContentService& contentService)
    {
        if (stored) {
            return ranges.map(
                [products = *stored](Ranges value) { return RangesWithProducts<Ranges>(std::move(value), products); });
        }
        return zip(std::move(ranges), contentService.loadSearchItems().map(&FilterRangesLoading::productFilterModels));
    }

    // The id of the filter's underlying, or the empty text without a filter or an underlying.
    template<typename Filter>
    static QString productId(const std::optional<Filter>& filter)
    {
        return filter && filter->productFilterModel ? filter->productFilterModel->id : QString();
    }

    // The filter's underlying takes the title the ranges give it ("" when they give none).
    template<typename Filter, typename Ranges>
    static void takeTitle(std::optional<Filter>& filter, const Ranges& ranges)
    {
        if (filter && filter->productFilterModel) {
            filter->productFilterModel->title = ranges.title.value_or(QString());
        }
    }

    // An underlying makes the filter hold only it; none empties a filter that had an underlying.
    // True when the filter changed so (and must load again).
    template<typename Filter>
    static bool selectProduct(std::optional<Filter>& filter, const std::optional<ProductFilterModel>& product)
    {
        if (product) {
            Filter only;
            only.productFilterModel = *product;
            filter = std::move(only);
            return true;
        }
        if (!filter || !filter->productFilterModel) {
            return false;
        }
        filter = Filter();
        return true;
    }

    // The underlying's last traded price; none when the service has no underlying or no price.
    static Single<std::optional<double>> lastTraded(UnderlyingContentService& service, const QString& productId);
};

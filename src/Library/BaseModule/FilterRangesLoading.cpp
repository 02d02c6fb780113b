/*
 * Converts service replies into the plain values the filters need: one list of selectable products
 * and an optional price.
 */
#include "Library/BaseModule/FilterRangesLoading.h"

std::vector<ProductFilterModel> FilterRangesLoading::productFilterModels(const WatchlistSearchItems& items)
{
    std::vector<ProductFilterModel> products;
    products.reserve(items.underlyings.size() + items.indices.size());
    for (const auto* list : { &items.underlyings, &items.indices }) {
        for (const ProductListItemDomainModel& item : *list) {
            // An item with id 42 and no title becomes { "42", "" }.
            products.push_back({ QString::number(item.id), item.title.value_or(QString()) });
        }
    }
    return products;
}

Single<std::optional<double>> FilterRangesLoading::lastTraded(UnderlyingContentService& service,
                                                              const QString& productId)
{
    // A missing underlying gives nullopt, a successful result and not an error.
    return service.loadUnderlying(productId).map([](const std::optional<UnderlyingDomainModel>& underlying) {
        return underlying ? underlying->lastTraded : std::nullopt;
    });
}

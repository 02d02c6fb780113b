#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Reads the filter a subscriber saved for a warrant or mini-future list. The record's own
// decoder leaves the product out; an integer "ProductId" of the reply becomes the product (its
// decimal text, no title). A filter without option side, maturity bounds and price bounds is no
// saved filter at all: the traded volume, "top only", the categories and the product alone do
// not count. A reply that does not decode fails with the mapping error.
class SavedFilterReader
{
public:
    SavedFilterReader() = delete;

    template<typename Filter>
    static Mapped<std::optional<Filter>> read(const QJsonValue& reply, const NativeJSONMapper& mapper)
    {
        Mapped<Filter> mapped = mapper.map<Filter>(reply);
        if (!mapped) {
            return std::move(mapped).error();
        }
        Filter filter = std::move(mapped).value();
        filter.productFilterModel = productFilter(reply);
        if (!filter.strikeType && !filter.maturityStart && !filter.maturityEnd && !filter.minPrice
            && !filter.maxPrice) {
            return std::optional<Filter>();
        }
        return std::optional<Filter>(std::move(filter));
    }

    // The product of an integer "ProductId"; none for any other reply.
    static std::optional<ProductFilterModel> productFilter(const QJsonValue& reply);
};

#pragma once

#include "FilterBoundsFields.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>

#include <optional>

// The bounds of the mini-futures filter of one product, whether the product has mini-futures at
// all (an absent flag counts as true), and whether they are open-ended.
struct MiniFuturesFilterRangesDomainModel : FilterBoundsFields {
    static constexpr const char* typeName = "MiniFuturesFilterRangesDomainModel";

    std::optional<bool> miniFutureExist;
    std::optional<bool> isOpenEnd;

    static Decoded<MiniFuturesFilterRangesDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);
    void encode(JsonObjectWriter& writer) const;

    friend bool operator==(const MiniFuturesFilterRangesDomainModel&, const MiniFuturesFilterRangesDomainModel&)
        = default;
};

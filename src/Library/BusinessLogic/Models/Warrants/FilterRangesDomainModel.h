#pragma once

#include "FilterBoundsFields.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>

#include <optional>

// The bounds of the warrants filter of one product, and whether the product has warrants at
// all (an absent flag counts as true).
struct FilterRangesDomainModel : FilterBoundsFields {
    static constexpr const char* typeName = "FilterRangesDomainModel";

    std::optional<bool> warrantsExist;

    static Decoded<FilterRangesDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);
    void encode(JsonObjectWriter& writer) const;

    friend bool operator==(const FilterRangesDomainModel&, const FilterRangesDomainModel&) = default;
};

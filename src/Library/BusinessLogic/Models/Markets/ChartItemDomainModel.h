#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>
#include <QString>

// One point of a performance chart: `date` is its position on the time axis (a whole non-negative
// number in the service's unit, not a date), `value` the plotted value.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct ChartItemDomainModel {
    static constexpr const char* typeName = "ChartItemDomainModel";

    quint64 date = 0;
    double value = 0;

    static Decoded<ChartItemDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const ChartItemDomainModel&, const ChartItemDomainModel&) = default;
};

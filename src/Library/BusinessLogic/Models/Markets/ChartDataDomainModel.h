#pragma once

#include "ChartItemDomainModel.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>

#include <vector>

// One performance chart series: the points in the order the service sends them (neither sorted
// nor filtered; an empty series is valid), the spacing of the time-axis labels in the unit of
// the points' `date`, and the number of decimals the chart prints values with (bounded as every
// record's decimals are, RecordReader::decimalPlaces).
// Strict decoding: "Data", "XAxisInterval" and "Precision" are required, and one point that
// fails fails the whole series. A chart may also start from a series it builds itself.
struct ChartDataDomainModel {
    static constexpr const char* typeName = "ChartDataDomainModel";

    std::vector<ChartItemDomainModel> data;
    qint64 interval = 0;
    qint64 precision = 0;

    static Decoded<ChartDataDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const ChartDataDomainModel&, const ChartDataDomainModel&) = default;
};

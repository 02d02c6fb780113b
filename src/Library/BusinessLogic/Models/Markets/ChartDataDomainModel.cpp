/*
 * Decodes a chart series with one reader: the points through the list decoder, then the two
 * scalars; finish returns the record or the failure.
 */
#include "ChartDataDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/JsonForm.h"
#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<ChartDataDomainModel> ChartDataDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    ChartDataDomainModel record;
    // Read first, so a bad point is reported ahead of a bad interval or precision.
    record.data = reader.requiredNested<std::vector<ChartItemDomainModel>>(
        QLatin1StringView("Data"), &JsonForm<std::vector<ChartItemDomainModel>>::decode);
    record.interval = reader.required<qint64>(QLatin1StringView("XAxisInterval"));
    record.precision = reader.decimalPlaces(QLatin1StringView("Precision"));
    return reader.finish(std::move(record));
}

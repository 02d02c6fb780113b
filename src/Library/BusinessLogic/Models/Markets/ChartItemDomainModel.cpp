/*
 * Decodes one chart point, both of its keys being required.
 */
#include "ChartItemDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<ChartItemDomainModel> ChartItemDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    ChartItemDomainModel record;
    // Read before "Y", so when both fail the error names "X".
    record.date = reader.required<quint64>(QLatin1StringView("X"));
    record.value = reader.required<double>(QLatin1StringView("Y"));
    return reader.finish(std::move(record));
}

/*
 * Reads and writes the range record of the mini-futures filter. The bounds it has in common with
 * the warrants ranges go through the base on the same reader and writer, and the two flags are
 * handled here.
 */
#include "MiniFuturesFilterRangesDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <utility>

namespace {

const QLatin1StringView miniFutureExistKey("MiniFutureExist");
const QLatin1StringView isOpenEndKey("IsOpenEnd");

} // namespace

Decoded<MiniFuturesFilterRangesDomainModel> MiniFuturesFilterRangesDomainModel::decode(const JsonView& json,
                                                                                       const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    MiniFuturesFilterRangesDomainModel record;
    record.readFields(reader);
    // Both flags stay absent when their keys are missing; no default is filled in.
    record.miniFutureExist = reader.optional<bool>(miniFutureExistKey);
    record.isOpenEnd = reader.optional<bool>(isOpenEndKey);
    return reader.finish(std::move(record));
}

void MiniFuturesFilterRangesDomainModel::encode(JsonObjectWriter& writer) const
{
    writeFields(writer);
    writer.writeIfPresent(miniFutureExistKey, miniFutureExist);
    writer.writeIfPresent(isOpenEndKey, isOpenEnd);
}

/*
 * Reads and writes the range record of the warrants filter. The base handles the shared bounds on
 * the same reader and writer, and this code adds the one flag of its own.
 */
#include "FilterRangesDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <utility>

namespace {

const QLatin1StringView warrantsExistKey("WarrantsExist");

} // namespace

Decoded<FilterRangesDomainModel> FilterRangesDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    FilterRangesDomainModel record;
    record.readFields(reader);
    // A missing flag stays absent; it is not replaced with true here.
    record.warrantsExist = reader.optional<bool>(warrantsExistKey);
    return reader.finish(std::move(record));
}

void FilterRangesDomainModel::encode(JsonObjectWriter& writer) const
{
    writeFields(writer);
    writer.writeIfPresent(warrantsExistKey, warrantsExist);
}

/*
 * Reads the filter bounds and the product title through a reader and writes them through a writer,
 * using the same keys in the same order. Each field is optional, so a bound that is not set stays
 * absent in both directions.
 */
#include "FilterBoundsFields.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

namespace {

const QLatin1StringView maturityStartKey("MaturityStartDate");
const QLatin1StringView maturityEndKey("MaturityEndDate");
const QLatin1StringView strikePriceMinKey("StrikePriceMin");
const QLatin1StringView strikePriceMaxKey("StrikePriceMax");
const QLatin1StringView distanceMinKey("DistanceToStrikeMin");
const QLatin1StringView distanceMaxKey("DistanceToStrikeMax");
const QLatin1StringView titleKey("ProductTitle");

} // namespace

// Does not call finish, so the caller can read further keys with the same reader and must complete
// the record itself.
void FilterBoundsFields::readFields(RecordReader& reader)
{
    maturityStartUnix = reader.optional<qint64>(maturityStartKey);
    maturityEndUnix = reader.optional<qint64>(maturityEndKey);
    strikePriceMin = reader.optional<double>(strikePriceMinKey);
    strikePriceMax = reader.optional<double>(strikePriceMaxKey);
    distanceToStrikeMin = reader.optional<double>(distanceMinKey);
    distanceToStrikeMax = reader.optional<double>(distanceMaxKey);
    title = reader.optional<QString>(titleKey);
}

// Writes only the fields that hold a value: with just strikePriceMin set, "StrikePriceMin" is the
// one key added.
void FilterBoundsFields::writeFields(JsonObjectWriter& writer) const
{
    writer.writeIfPresent(maturityStartKey, maturityStartUnix);
    writer.writeIfPresent(maturityEndKey, maturityEndUnix);
    writer.writeIfPresent(strikePriceMinKey, strikePriceMin);
    writer.writeIfPresent(strikePriceMaxKey, strikePriceMax);
    writer.writeIfPresent(distanceMinKey, distanceToStrikeMin);
    writer.writeIfPresent(distanceMaxKey, distanceToStrikeMax);
    writer.writeIfPresent(titleKey, title);
}

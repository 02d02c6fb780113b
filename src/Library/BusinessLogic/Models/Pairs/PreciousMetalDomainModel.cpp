/*
 * Decodes one precious-metal quote from the same inherited keys as a currency pair; only the
 * resulting type differs.
 */
#include "PreciousMetalDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<PreciousMetalDomainModel> PreciousMetalDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    PreciousMetalDomainModel record;
    record.readFields(reader);
    return reader.finish(std::move(record));
}

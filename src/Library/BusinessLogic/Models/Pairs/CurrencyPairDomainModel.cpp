/*
 * Decodes one currency pair quote: the inherited readFields fills the record, then finish turns it
 * into the result.
 */
#include "CurrencyPairDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<CurrencyPairDomainModel> CurrencyPairDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    CurrencyPairDomainModel record;
    record.readFields(reader);
    return reader.finish(std::move(record));
}

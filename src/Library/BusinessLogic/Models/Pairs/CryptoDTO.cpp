#include "CryptoDTO.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

// Decodes one list row by handing the reader to the inherited readFields, then finishing the
// record.
Decoded<CryptoDTO> CryptoDTO::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    CryptoDTO record;
    record.readFields(reader);
    return reader.finish(std::move(record));
}

/*
 * Decodes the banner record from JSON: an unusable title fails the whole record, while an unusable
 * time stamp only leaves that field absent.
 */
#include "TitleDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<TitleDomainModel> TitleDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    TitleDomainModel record;
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.zurichDateTime = reader.lenient<QDateTime>(QLatin1StringView("ZurichDateTime"));
    return reader.finish(std::move(record));
}

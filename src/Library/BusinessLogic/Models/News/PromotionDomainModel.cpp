/*
 * Decodes the promotion page strictly: seven of the eight keys are required, so one missing text,
 * date or flag fails the whole record.
 */
#include "PromotionDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<PromotionDomainModel> PromotionDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    PromotionDomainModel record;
    record.title = reader.required<QString>(QLatin1StringView("Title"));
    record.description = reader.required<QString>(QLatin1StringView("Description"));
    record.urlString = reader.required<QString>(QLatin1StringView("Link"));
    record.lastModifiedDate = reader.required<QDateTime>(QLatin1StringView("LastModifiedDate"));
    // The one key that may be missing or null; a present value that is not a string still fails
    // the record.
    record.imageUrl = reader.optional<QString>(QLatin1StringView("ImageUrl"));
    record.formattedDescription = reader.required<QString>(QLatin1StringView("FormattedDescription"));
    record.showButton = reader.required<bool>(QLatin1StringView("ShowButton"));
    // Required even when showButton is false.
    record.buttonText = reader.required<QString>(QLatin1StringView("ButtonText"));
    return reader.finish(std::move(record));
}

/*
 * Decodes one news item: an unusable headline or publish date fails the record, while the read
 * mark and channel may be absent.
 */
#include "NewsDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"

#include <utility>

Decoded<NewsDomainModel> NewsDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    NewsDomainModel record;
    record.id = reader.identifier(QLatin1StringView("Id"));
    record.headline = reader.required<QString>(QLatin1StringView("Headline"));
    // lenient gives an optional but text is a plain string, so an absent value becomes the empty
    // text here.
    record.text = reader.lenient<QString>(QLatin1StringView("NewsText")).value_or(QString());
    record.publishDate = reader.required<QDateTime>(QLatin1StringView("PublishDate"));
    record.wasRead = reader.lenient<bool>(QLatin1StringView("WasRead"));
    record.channelID = reader.lenient<qint64>(QLatin1StringView("ChannelId"));
    return reader.finish(std::move(record));
}

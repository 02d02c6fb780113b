/*
 * Converts the user's notification choices and trader number from JSON and back. decode reads
 * through a RecordReader, and encode writes the same five keys in the same order through a
 * JsonObjectWriter.
 */
#include "UserProfileDomainModel.h"

#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <utility>

namespace {

// Shared by decode and encode, so a changed key changes both what is read and what is sent.
const QLatin1StringView alertsKey("IsNotificationForAlertsEnable");
const QLatin1StringView newsKey("IsNotificationForNewsEnable");
const QLatin1StringView phoneKey("TraderPhoneNumber");
const QLatin1StringView fxNewsKey("IsNotificationForOnlyFXNewsEnable");
const QLatin1StringView fundNewsKey("IsNotificationForOnlyFundNewsEnable");

} // namespace

Decoded<UserProfileDomainModel> UserProfileDomainModel::decode(const JsonView& json, const JSONDecoder& decoder)
{
    RecordReader reader(json, decoder);
    UserProfileDomainModel record;
    record.alertsNotificationEnabled = reader.required<bool>(alertsKey);
    record.newsNotificationEnabled = reader.required<bool>(newsKey);
    record.traderPhoneNumber = reader.optional<QString>(phoneKey);
    record.fxNewsOnlyEnabled = reader.required<bool>(fxNewsKey);
    record.fundNewsOnlyEnabled = reader.required<bool>(fundNewsKey);
    return reader.finish(std::move(record));
}

void UserProfileDomainModel::encode(JsonObjectWriter& writer) const
{
    writer.write(alertsKey, alertsNotificationEnabled);
    writer.write(newsKey, newsNotificationEnabled);
    // A null number decodes to an absent one, so a profile that arrived with null is encoded
    // without the key.
    writer.writeIfPresent(phoneKey, traderPhoneNumber);
    writer.write(fxNewsKey, fxNewsOnlyEnabled);
    writer.write(fundNewsKey, fundNewsOnlyEnabled);
}

#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>
#include <QString>

#include <optional>

class JsonObjectWriter;

// The user's push-notification choices and the number of the user's personal trader.
// Strict decoding: the four switches are required Booleans; "TraderPhoneNumber" may be missing
// or null, but any other type fails the record. The settings screen sends the encoding back as
// the body of the profile update.
struct UserProfileDomainModel {
    static constexpr const char* typeName = "UserProfileDomainModel";

    bool alertsNotificationEnabled = false;
    bool newsNotificationEnabled = false;
    std::optional<QString> traderPhoneNumber;
    bool fxNewsOnlyEnabled = false;
    bool fundNewsOnlyEnabled = false;

    static Decoded<UserProfileDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    // Writes the five keys in declaration order, each switch as a JSON Boolean; an absent phone
    // number leaves its key out rather than writing null.
    void encode(JsonObjectWriter& writer) const;

    friend bool operator==(const UserProfileDomainModel&, const UserProfileDomainModel&) = default;
};

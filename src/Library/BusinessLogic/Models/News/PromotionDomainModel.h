#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// The promotion page shown after launch or update. `urlString` travels as "Link"; the page opens
// it from its button, which it shows only when `showButton` is true.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct PromotionDomainModel {
    static constexpr const char* typeName = "PromotionDomainModel";

    QString title;
    QString description;
    QString urlString;
    QDateTime lastModifiedDate;
    std::optional<QString> imageUrl;
    QString formattedDescription;
    bool showButton = false;
    QString buttonText;

    static Decoded<PromotionDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const PromotionDomainModel&, const PromotionDomainModel&) = default;
};

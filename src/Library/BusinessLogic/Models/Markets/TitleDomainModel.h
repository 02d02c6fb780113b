#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// The banner above a fund list: a title and the time stamp shown beside it.
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
struct TitleDomainModel {
    static constexpr const char* typeName = "TitleDomainModel";

    QString title;
    std::optional<QDateTime> zurichDateTime;

    static Decoded<TitleDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const TitleDomainModel&, const TitleDomainModel&) = default;
};

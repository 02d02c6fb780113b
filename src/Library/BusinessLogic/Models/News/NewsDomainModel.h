#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// One news item. The identifier arrives as an integer and is kept as its decimal text; `text`
// travels as "NewsText" and defaults to the empty text. `wasRead` is the service's read mark.
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
struct NewsDomainModel {
    static constexpr const char* typeName = "NewsDomainModel";

    QString id;
    QString headline;
    QString text = QString();
    QDateTime publishDate;
    std::optional<bool> wasRead;
    std::optional<qint64> channelID;

    static Decoded<NewsDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const NewsDomainModel&, const NewsDomainModel&) = default;
};

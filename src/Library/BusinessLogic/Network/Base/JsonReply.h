#pragma once

#include "Library/Constants/Errors/Single.h"

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// The body of one successful reply, as the transport hands it on: the bytes as they came, read
// by whoever takes them (the reply decoding reads them into records on its own thread). Seen as
// JSON, a body is an object or a list; a body that is neither (empty, not JSON, a bare scalar or
// null) reads as an empty list.
class JsonReply
{
public:
    JsonReply() = default;
    explicit JsonReply(QByteArray body);
    // A reply whose JSON is already known (an answer made without a body).
    static JsonReply fromValue(const QJsonValue& value);

    const QByteArray& body() const { return body_; }
    // The parsed value when the reply was made from one.
    const std::optional<QJsonValue>& knownValue() const { return value_; }

    // The body as JSON: the object or list, or an empty list.
    QJsonValue value() const;
    operator QJsonValue() const { return value(); } // NOLINT(google-explicit-constructor)

    // A stream of replies as the JSON values they read as (on the main thread: for small replies).
    static Single<QJsonValue> values(const Single<JsonReply>& replies);

private:
    QByteArray body_;
    std::optional<QJsonValue> value_;
};

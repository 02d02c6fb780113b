/*
 * Holds a reply as raw bytes or as a ready JSON value, and parses only on demand.
 */
#include "Library/BusinessLogic/Network/Base/JsonReply.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"

#include <QJsonArray>

#include <utility>

JsonReply::JsonReply(QByteArray body)
    : body_(std::move(body))
{
}

JsonReply JsonReply::fromValue(const QJsonValue& value)
{
    JsonReply reply;
    reply.value_ = value;
    return reply;
}

QJsonValue JsonReply::value() const
{
    // A known value wins over the bytes. Otherwise each call parses the body again, as nothing is
    // cached.
    if (value_) {
        return *value_;
    }
    return NativeJSONMapper::bodyValue(body_);
}

Single<QJsonValue> JsonReply::values(const Single<JsonReply>& replies)
{
    return replies.map([](const JsonReply& reply) { return reply.value(); });
}

#include "Library/BusinessLogic/Network/Base/JsonReply.h"

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"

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
    if (value_) {
        return *value_;
    }
    return NetworkTransport::parseReplyBody(body_).value_or(QJsonValue(QJsonArray()));
}

Single<QJsonValue> JsonReply::values(const Single<JsonReply>& replies)
{
    return replies.map([](const JsonReply& reply) { return reply.value(); });
}

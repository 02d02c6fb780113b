#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>

#include <utility>

// Turns a transport stream of parsed JSON into a stream of records: the one reply is read with
// the mapper into Target (a record, a list of records or an optional record); a reply that does
// not decode ends the stream with the mapping error (901).
class ReplyMapping
{
public:
    ReplyMapping() = delete;

    template<typename Target>
    static Single<Target> map(const Single<QJsonValue>& reply, const NativeJSONMapper& mapper)
    {
        return reply.flatMap([mapper](QJsonValue json) { return just(mapper.map<Target>(json)); });
    }

    // The mapped outcome as a stream of its own.
    template<typename Target>
    static Single<Target> just(Mapped<Target> mapped)
    {
        if (!mapped) {
            return Single<Target>::failure(std::move(mapped).error());
        }
        return Single<Target>::just(std::move(mapped).value());
    }
};

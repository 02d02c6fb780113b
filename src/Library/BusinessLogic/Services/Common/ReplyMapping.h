#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>

#include <functional>
#include <type_traits>
#include <utility>

// Turns a transport stream of reply bodies into a stream of records: the one reply is read with
// the mapper into Target (a record, a list of records or an optional record) on the decoding
// thread (ReplyDecoding: in order, dropped once its requester is gone); a reply that does not
// decode ends the stream with the mapping error (901).
class ReplyMapping
{
public:
    ReplyMapping() = delete;

    template<typename Target>
    static Single<Target> map(const Single<JsonReply>& reply, const NativeJSONMapper& mapper)
    {
        return reply.flatMap([mapper](JsonReply body) {
            return ReplyDecoding::read<Target>(
                std::move(body), [mapper](const JsonReply& json) { return mapReply<Target>(json, mapper); });
        });
    }

    // The reply's JSON value read by the given reader on the decoding thread; the reader must
    // own what it uses.
    template<typename Target>
    static Single<Target> read(const Single<JsonReply>& reply, std::function<Mapped<Target>(const QJsonValue&)> reader)
    {
        return reply.flatMap([reader](JsonReply body) {
            return ReplyDecoding::read<Target>(std::move(body),
                                               [reader](const JsonReply& json) { return reader(json.value()); });
        });
    }

    // What map() does with one reply, on the calling thread.
    template<typename Target>
    static Mapped<Target> mapReply(const JsonReply& reply, const NativeJSONMapper& mapper)
    {
        if (reply.knownValue()) {
            return mapper.map<Target>(*reply.knownValue());
        }
        return mapper.mapBody<Target>(reply.body());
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

    // What map() reads, then arranged (sorted, indexed) by `arrange` in the same turn on the
    // decoding thread, so that a large list reaches the main thread ready to show; a reply
    // dropped there is not arranged either. The step must own what it uses.
    template<typename Target, typename Arranged = Target>
    static Single<Arranged> mapArranged(const Single<JsonReply>& reply, const NativeJSONMapper& mapper,
                                        std::type_identity_t<std::function<Arranged(Target)>> arrange)
    {
        return reply.flatMap([mapper, arrange](JsonReply body) {
            return ReplyDecoding::read<Arranged>(std::move(body), [mapper, arrange](const JsonReply& json) {
                return arranged(mapReply<Target>(json, mapper), arrange);
            });
        });
    }

    // What read() reads, then arranged as by mapArranged().
    template<typename Target, typename Arranged = Target>
    static Single<Arranged> readArranged(const Single<JsonReply>& reply,
                                         std::function<Mapped<Target>(const QJsonValue&)> reader,
                                         std::type_identity_t<std::function<Arranged(Target)>> arrange)
    {
        return reply.flatMap([reader, arrange](JsonReply body) {
            return ReplyDecoding::read<Arranged>(std::move(body), [reader, arrange](const JsonReply& json) {
                return arranged(reader(json.value()), arrange);
            });
        });
    }

    // A read outcome arranged, on the calling thread; a failure passes unchanged.
    template<typename Target, typename Arranged>
    static Mapped<Arranged> arranged(Mapped<Target> mapped, const std::function<Arranged(Target)>& arrange)
    {
        if (!mapped) {
            return std::move(mapped).error();
        }
        return arrange(std::move(mapped).value());
    }
};

#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/Mapped.h"
#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/Constants/Errors/Single.h"

#include <QtGlobal>

#include <functional>
#include <utility>

// The one thread on which reply bodies are parsed and read into records, so that a large reply
// never holds the main thread. Replies are read one at a time in the order they were handed
// over, and their outcomes reach the main thread in that order.
//
// A reply whose subscriber is gone (the interactor that subscribed naming its life, see
// AsyncResult::subscribe: its screen closed) is dropped: not read when it comes up, its reading
// stopped when the subscriber goes meanwhile (the list readers ask between elements), and its
// outcome never delivered. The same happens to every reply still being read when the process
// ends. A reply subscribed without a named subscriber is always read and delivered.
class ReplyDecoding
{
public:
    ReplyDecoding() = delete;

    // A stream that reads the reply on the decoding thread when subscribed.
    template<typename Target>
    static Single<Target> read(JsonReply reply, std::function<Mapped<Target>(const JsonReply&)> reader)
    {
        return Single<Target>::create([reply = std::move(reply), reader = std::move(reader)](auto emitter) {
            handOver([reply, reader, emitter] {
                std::optional<Mapped<Target>> outcome;
                const bool read = readUnlessDropped([&emitter] { return emitter.subscriberGone(); },
                                                    [&] { outcome.emplace(reader(reply)); });
                if (!read) {
                    return;
                }
                if (!*outcome) {
                    emitter.onError(std::move(*outcome).error());
                } else {
                    emitter.onValue(std::move(*outcome).value());
                }
            });
        });
    }

    // Runs a task on the decoding thread after everything handed over before it (tests hold
    // the thread with it).
    static void async(std::function<void()> task);

    struct Counts {
        quint64 handedOver = 0;
        quint64 read = 0;
        quint64 dropped = 0;
        // Readings over, their outcome passed on (to the main thread's queue) or dropped.
        quint64 finished = 0;
    };
    // How many replies were handed over, read and dropped since the process started.
    static Counts counts();
    // Whether every reply handed over is finished: what it produced waits, at most, in the main
    // thread's event queue.
    static bool idle();

private:
    // Queues the reading of one reply.
    static void handOver(std::function<void()> reading);
    // Runs the reading unless the subscriber is gone before or after it; false when dropped.
    static bool readUnlessDropped(const std::function<bool()>& subscriberGone, const std::function<void()>& reading);
};

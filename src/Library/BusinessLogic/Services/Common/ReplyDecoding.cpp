/*
 * Keeps the single decoding thread and the counters that describe its work. A reading is counted
 * as handed over, queued, run unless its subscriber has gone or the process is ending, and then
 * counted as finished. The counters are atomic because they are changed on the decoding thread and
 * read from others.
 */
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"

#include "Library/BusinessLogic/Models/Decoding/DecodeInterruption.h"
#include "Platform/Core/SerialQueue.h"

#include <atomic>

namespace {

struct DecodingThread {
    std::atomic<bool> ending { false };
    std::atomic<quint64> handedOver { 0 };
    std::atomic<quint64> read { 0 };
    std::atomic<quint64> dropped { 0 };
    std::atomic<quint64> finished { 0 };
    // Declared last so that it is destroyed first: tasks still running while the thread is joined
    // use the counters and the flag above.
    SerialQueue queue { "reply-decoding" };

    // The queue (destroyed after this body) joins its thread; a reading in progress stops at
    // its next question.
    ~DecodingThread() { ending = true; }
};

DecodingThread& decodingThread()
{
    static DecodingThread thread;
    return thread;
}

} // namespace

void ReplyDecoding::async(std::function<void()> task)
{
    decodingThread().queue.async(std::move(task));
}

void ReplyDecoding::handOver(std::function<void()> reading)
{
    DecodingThread& thread = decodingThread();
    // Counted before queueing, so idle() cannot report true while this reply waits: with 3 handed
    // over and 2 finished it gives false.
    ++thread.handedOver;
    thread.queue.async([&thread, reading = std::move(reading)] {
        reading();
        ++thread.finished;
    });
}

ReplyDecoding::Counts ReplyDecoding::counts()
{
    DecodingThread& thread = decodingThread();
    return Counts { thread.handedOver.load(), thread.read.load(), thread.dropped.load(), thread.finished.load() };
}

bool ReplyDecoding::idle()
{
    const DecodingThread& thread = decodingThread();
    // Read in this order: a reply handed over after the first load is counted by the second.
    const quint64 finished = thread.finished.load();
    return finished == thread.handedOver.load();
}

bool ReplyDecoding::readUnlessDropped(const std::function<bool()>& subscriberGone, const std::function<void()>& reading)
{
    DecodingThread& thread = decodingThread();
    const auto stop = [&thread, &subscriberGone] { return thread.ending.load() || subscriberGone(); };
    if (stop()) {
        ++thread.dropped;
        return false;
    }
    {
        const DecodeInterruption interruption(stop);
        reading();
    }
    // A reading that was interrupted may have left an incomplete or failed outcome; asking again
    // keeps it from being delivered.
    if (stop()) {
        ++thread.dropped;
        return false;
    }
    ++thread.read;
    return true;
}

// The reading of reply bodies off the main thread: outcomes come back on the main thread in the
// order the replies were handed over, whatever each one costs to read; a reply whose subscriber
// is gone is neither read nor delivered, also when the subscriber goes while it is being read; a
// reply without a named subscriber is always delivered.

#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "Library/BusinessLogic/Models/Decoding/DecodeInterruption.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Platform/Core/MainQueue.h"
#include "support/HeldDecoding.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using testwait::waitUntil;

// Each test feeds JSON bodies, built here or broken on purpose, to ReplyDecoding::read and watches
// which closures run and how the counters move. Where the order of events matters, a HeldDecoding
// is created before the replies are handed over and released once the stage is set; waitUntil then
// waits for the outcomes. ReplyDecoding::counts() is shared by the tests, so the checks compare it
// with a snapshot taken at the start. The last test leaves the queue out and runs the list decoder
// directly under a DecodeInterruption.
QByteArray warrantList(int count)
{
    QByteArray json = "[";
    for (int i = 0; i < count; ++i) {
        // Wrapping the literal in QByteArray makes the plus signs join text instead of adding
        // pointers. A count of 2 gives the ids 1000 and 1001 with one comma between them.
        json += (i > 0 ? "," : "") + QByteArray(R"({"Id":)") + QByteArray::number(1000 + i)
            + R"(,"Title":"W","PriceBid":1.5,"PriceAsk":1.6,"PriceChangePct":0.01})";
    }
    return json + ']';
}

const NativeJSONMapper& mapper()
{
    // C++ runs this initialisation once, even when a reading thread and the test's own thread
    // arrive together.
    static const NativeJSONMapper instance(JSONDecoder::secondsSince1970());
    return instance;
}

Single<std::vector<WarrantDomainModel>> readWarrants(JsonReply reply)
{
    return ReplyDecoding::read<std::vector<WarrantDomainModel>>(std::move(reply), [](const JsonReply& json) {
        return ReplyMapping::mapReply<std::vector<WarrantDomainModel>>(json, mapper());
    });
}

TEST(ReplyDecoding, OutcomesComeBackOnTheMainThreadInTheOrderTheRepliesWereHandedOver)
{
    HeldDecoding hold;
    // Costly and cheap bodies alternate: if outcomes came back as soon as each was read, "small"
    // could overtake "large".
    const struct {
        const char* name;
        QByteArray body;
    } replies[] = {
        { "large", warrantList(3000) }, { "small", warrantList(1) }, { "broken", R"([{"Id":"not a number"}])" },
        { "medium", warrantList(200) }, { "not JSON", "<html>" },
    };
    QStringList delivered;
    bool allOnMainThread = true;
    for (const auto& reply : replies) {
        const QString name = QString::fromLatin1(reply.name);
        readWarrants(JsonReply(reply.body))
            .subscribe(
                [&, name](const std::vector<WarrantDomainModel>& records) {
                    allOnMainThread = allOnMainThread && MainQueue::isMainThread();
                    delivered.append(name + QLatin1Char(' ') + QString::number(records.size()));
                },
                [&, name](const ErrorBuilder&) {
                    allOnMainThread = allOnMainThread && MainQueue::isMainThread();
                    delivered.append(name + QStringLiteral(" failed"));
                });
    }
    hold.release();
    // Failures append an entry too, so five entries mean that every reply has had its outcome.
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 5; }));
    EXPECT_EQ(delivered, QStringList({ "large 3000", "small 1", "broken failed", "medium 200", "not JSON failed" }));
    EXPECT_TRUE(allOnMainThread);
}

TEST(ReplyDecoding, AReplyWhoseSubscriberIsGoneIsNeitherReadNorDelivered)
{
    const ReplyDecoding::Counts before = ReplyDecoding::counts();
    HeldDecoding hold;
    // The number is never looked at: only the lifetime of the pointer stands for the subscriber.
    auto closing = std::make_shared<const int>(0);
    auto staying = std::make_shared<const int>(0);

    QStringList delivered;
    const auto record = [&](const char* name) {
        return [&delivered, name](const std::vector<WarrantDomainModel>& records) {
            delivered.append(QString::fromLatin1(name) + QLatin1Char(' ') + QString::number(records.size()));
        };
    };
    // Through map and flatMap, as the content services hand replies on.
    const auto mapped = [](JsonReply reply) {
        // The subscriber is named at the far end of this chain, so its absence has to be noticed
        // through map and flatMap as well.
        return Single<JsonReply>::just(std::move(reply)).flatMap(readWarrants).map([](auto records) {
            return records;
        });
    };
    mapped(JsonReply(warrantList(50))).subscribe(closing, record("closed"));
    // This temporary owner dies at the end of the statement, before the hold is released.
    readWarrants(JsonReply(warrantList(2))).subscribe(std::make_shared<const int>(0), record("released at once"));
    mapped(JsonReply(warrantList(3))).subscribe(record("unnamed"));
    mapped(JsonReply(warrantList(4))).subscribe(staying, record("alive"));
    closing.reset();
    hold.release();
    // Four replies were handed over, and each must end as either read or dropped: here two and
    // two.
    ASSERT_TRUE(waitUntil([&] {
        return ReplyDecoding::counts().read + ReplyDecoding::counts().dropped == before.read + before.dropped + 4;
    }));
    // Complete counters do not show that the closures have run, so the deliveries are waited for
    // on their own.
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, QStringList({ "unnamed 3", "alive 4" }));
    EXPECT_EQ(ReplyDecoding::counts().dropped - before.dropped, 2u);
}

TEST(ReplyDecoding, ASubscriberThatGoesWhileItsListIsReadStopsTheReading)
{
    const ReplyDecoding::Counts before = ReplyDecoding::counts();
    auto subscriber = std::make_shared<const int>(0);
    // Atomic because the reading thread writes it while the test polls it.
    std::atomic<bool> started = false;
    bool delivered = false;
    // The subscriber goes once the reading has begun: the reader's first question finds it gone.
    ReplyDecoding::read<std::vector<WarrantDomainModel>>(
        JsonReply(warrantList(20000)),
        [&started, gone = std::weak_ptr<const int>(subscriber)](const JsonReply& json) {
            started = true;
            while (!gone.expired()) {
                std::this_thread::yield();
            }
            return ReplyMapping::mapReply<std::vector<WarrantDomainModel>>(json, mapper());
        })
        .subscribe(
            subscriber, [&delivered](const std::vector<WarrantDomainModel>&) { delivered = true; },
            [&delivered](const ErrorBuilder&) { delivered = true; });
    // Resetting before the reading has begun would only repeat the case of a reply that is never
    // read.
    ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    subscriber.reset();
    ASSERT_TRUE(waitUntil([&] { return ReplyDecoding::counts().dropped == before.dropped + 1; }));
    // Gives a delivery that was wrongly queued the chance to run before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
    // A reading that was cut short counts as dropped and not as read.
    EXPECT_EQ(ReplyDecoding::counts().read, before.read);
}

} // namespace

namespace {

TEST(ReplyDecoding, AnInterruptionStopsAListBetweenElementsAndOnlyOnItsThread)
{
    const QJsonValue list = JsonReply(warrantList(1000)).value();
    {
        const DecodeInterruption never([] { return false; });
        EXPECT_TRUE(mapper().map<std::vector<WarrantDomainModel>>(list));
    }
    int questions = 0;
    // The first question is answered with false and the second with true, so the decoder gets past
    // one check and stops at the next.
    const DecodeInterruption stop([&questions] { return ++questions > 1; });
    const Decoded<std::vector<WarrantDomainModel>> stopped = JsonForm<std::vector<WarrantDomainModel>>::decode(
        list, JSONDecoder::secondsSince1970());
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().message(), QStringLiteral("the reading was stopped"));
    EXPECT_EQ(questions, 2); // after 256 and 512 elements
    bool otherThreadDecodes = false;
    // The stopping interruption is still in force on this thread while the other one decodes the
    // same list. The join makes the flag ready to read.
    std::thread([&] { otherThreadDecodes = mapper().map<std::vector<WarrantDomainModel>>(list).hasValue(); }).join();
    EXPECT_TRUE(otherThreadDecodes);
}

} // namespace

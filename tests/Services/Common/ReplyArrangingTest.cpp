// A list arranged as it is read: the arranging step runs on the decoding thread, once, after a
// reading that succeeded and is still wanted; a reply that does not decode, or whose subscriber
// went before it was read, is never arranged.

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Platform/Core/MainQueue.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using testwait::waitUntil;
using Warrants = std::vector<WarrantDomainModel>;

// Every case runs the same script: hold the decoding thread, queue the reply behind the hold,
// perhaps drop the subscriber, release, then compare. The hold makes the order certain, so whether
// the subscriber went before the reading is never left to thread timing.
TEST(ReplyArranging, OnlyAReplyThatIsReadAndStillWantedIsArrangedAndOffTheMainThread)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    // The ids come as 2 then 1 and the arranging step reverses them, so "1 2" proves that the
    // arranged list was delivered. Without the step it would read "2 1".
    const QByteArray list = R"([{"Id":2,"Title":"b","PriceBid":1,"PriceAsk":1,"PriceChangePct":0},)"
                            R"({"Id":1,"Title":"a","PriceBid":1,"PriceAsk":1,"PriceChangePct":0}])";
    const struct {
        const char* name;
        QByteArray body;
        bool subscriberGoes;
        int arranged;
        QString delivered;
    } cases[] = {
        { "read", list, false, 1, "1 2" },
        { "not decoded", R"([{"Id":"one"}])", false, 0, "failed" },
        { "subscriber gone before the reading", list, true, 0, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The decoding thread is held until the subscriber has had its chance to go.
        auto released = std::make_shared<std::atomic<bool>>(false);
        ReplyDecoding::async([released] {
            while (!released->load()) {
                std::this_thread::yield();
            }
        });
        // Taken anew in each case, because the counts run on from one case to the next and the
        // waits below look for this case's single step.
        const ReplyDecoding::Counts before = ReplyDecoding::counts();
        auto arranged = std::make_shared<std::atomic<int>>(0);
        // Starts true and can only be turned false by a run on the main thread, so the cases that
        // arrange nothing pass this check too.
        auto offMainThread = std::make_shared<std::atomic<bool>>(true);
        // Only the lifetime matters here, not the number: this is the one reference the test
        // holds, and resetting it is how the subscriber goes.
        auto subscriber = std::make_shared<const int>(0);
        QString delivered;
        ReplyMapping::mapArranged<Warrants>(Single<JsonReply>::just(JsonReply(c.body)), mapper,
                                            [arranged, offMainThread](Warrants warrants) {
                                                ++*arranged;
                                                *offMainThread = *offMainThread && !MainQueue::isMainThread();
                                                std::reverse(warrants.begin(), warrants.end());
                                                return warrants;
                                            })
            .subscribe(
                subscriber,
                [&delivered](const Warrants& warrants) {
                    QStringList ids;
                    for (const WarrantDomainModel& warrant : warrants) {
                        ids.append(warrant.id);
                    }
                    delivered = ids.join(QLatin1Char(' '));
                },
                [&delivered](const ErrorBuilder&) { delivered = QStringLiteral("failed"); });
        // The reply has to be waiting behind the held thread before the subscriber is dropped,
        // otherwise the case would not be about a reply already handed over.
        ASSERT_TRUE(waitUntil([&] { return ReplyDecoding::counts().handedOver == before.handedOver + 1; }));
        if (c.subscriberGoes) {
            subscriber.reset();
        }
        released->store(true);
        ASSERT_TRUE(waitUntil([&] { return ReplyDecoding::counts().finished == before.finished + 1; }));
        // A case that expects no delivery passes this wait at once, so the events are processed
        // once more below to let an unwanted delivery show itself.
        ASSERT_TRUE(waitUntil([&] { return !delivered.isEmpty() || c.delivered.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_EQ(arranged->load(), c.arranged);
        EXPECT_TRUE(offMainThread->load());
    }
}

} // namespace

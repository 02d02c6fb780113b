/*
 * Adds whole numbers to a combiner and compares the batches its receive block gets with the
 * expected lists. Where the interval is 60 seconds, flush() alone delivers, so the contents of a
 * batch do not depend on timing. Where it is 0.05 seconds, the wait turns the Qt event loop until
 * the timer has delivered. The blocks copy each batch into a local list, so a later reuse of the
 * combiner's storage cannot alter what was recorded.
 */
#include "Library/BusinessLogic/Services/SocketsFacade/TimeoutCombiner.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

using Batches = std::vector<std::vector<int>>;

TEST(TimeoutCombiner, FlushDeliversThePendingBatchOnce)
{
    TimeoutCombiner<int> combiner(60.0);
    Batches batches;
    combiner.setReceiveBlock([&](const std::vector<int>& batch) { batches.push_back(batch); });

    combiner.flush();
    EXPECT_TRUE(batches.empty()) << "an empty interval delivers nothing";

    for (int i = 1; i <= 5; ++i) {
        combiner.add(i);
    }
    // With no single value only the list is added, and equal values are kept: 6, 6. When both are
    // given, the single value goes first, so the next call adds 7 and then 8.
    combiner.add(std::nullopt, std::vector<int> { 6, 6 });
    combiner.add(7, std::vector<int> { 8 });
    combiner.flush();
    // Nothing is pending any more, so this call must not add a second or an empty batch.
    combiner.flush();
    EXPECT_EQ(batches, (Batches { { 1, 2, 3, 4, 5, 6, 6, 7, 8 } }));

    // The next batch fills the delivered one's storage: none of its elements come back.
    combiner.add(9);
    combiner.flush();
    EXPECT_EQ(batches, (Batches { { 1, 2, 3, 4, 5, 6, 6, 7, 8 }, { 9 } }));
}

TEST(TimeoutCombiner, BatchWithoutHandlerIsDiscarded)
{
    TimeoutCombiner<int> combiner(60.0);
    combiner.add(1);
    // With no block set the 1 is dropped here, not kept for a block set later, which therefore
    // sees only { 2 }.
    combiner.flush();
    Batches batches;
    combiner.setReceiveBlock([&](const std::vector<int>& batch) { batches.push_back(batch); });
    combiner.add(2);
    combiner.flush();
    EXPECT_EQ(batches, (Batches { { 2 } }));
}

TEST(TimeoutCombiner, TimerDeliversAddsFromAnotherThreadInOrder)
{
    TimeoutCombiner<int> combiner(0.05);
    Batches batches;
    combiner.setReceiveBlock([&](const std::vector<int>& batch) { batches.push_back(batch); });
    std::thread producer([&] {
        for (int i = 0; i < 1000; ++i) {
            combiner.add(i);
        }
    });
    // Joining first means all the adds are done before the event loop turns. The list of batches
    // has no lock, so the block has to run on this thread.
    producer.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !batches.empty(); }, 5000));
    std::vector<int> all;
    for (const auto& batch : batches) {
        all.insert(all.end(), batch.begin(), batch.end());
    }
    // Stops here on a wrong count, because the loop below indexes up to 999.
    ASSERT_EQ(all.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(all[i], i);
    }
}

TEST(TimeoutCombiner, SetIntervalKeepsPendingUpdatesForTheNewPeriod)
{
    TimeoutCombiner<int> combiner(0.05);
    // A second combiner of the old period, started after the first one's timer, always with
    // something pending: its deliveries count the old periods that have passed.
    TimeoutCombiner<int> witness(0.05);
    int periods = 0;
    witness.setReceiveBlock([&](const std::vector<int>&) {
        ++periods;
        // Adding again from inside the block leaves something pending for the next period; without
        // it the count would stop at 1.
        witness.add(0);
    });
    witness.add(0);
    Batches batches;
    combiner.setReceiveBlock([&](const std::vector<int>& batch) { batches.push_back(batch); });
    combiner.add(1);
    combiner.add(2);
    combiner.setInterval(60.0);
    EXPECT_EQ(combiner.interval(), 60.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return periods >= 3; }, 10000)) << "several of the old periods";
    EXPECT_TRUE(batches.empty()) << "the old timer no longer fires";
    combiner.flush();
    EXPECT_EQ(batches, (Batches { { 1, 2 } }));
}

TEST(TimeoutCombiner, HandlerMayReplaceItselfWhileRunning)
{
    TimeoutCombiner<int> combiner(60.0);
    Batches first;
    Batches second;
    combiner.setReceiveBlock([&](const std::vector<int>& batch) {
        first.push_back(batch);
        // The closure being run is replaced here but still uses its captures on the next line, so
        // it has to outlive its replacement.
        combiner.setReceiveBlock([&](const std::vector<int>& b) { second.push_back(b); });
        combiner.add(99); // the same thread may take the lock again
    });
    combiner.add(1);
    combiner.flush();
    // The 99 was added during the first delivery, so it belongs to the next batch and goes to the
    // new block.
    combiner.flush();
    EXPECT_EQ(first, (Batches { { 1 } }));
    EXPECT_EQ(second, (Batches { { 99 } }));
}

} // namespace

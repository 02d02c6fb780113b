#include "Platform/Core/SerialQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

TEST(SerialQueue, RunsTasksInOrderOnOneThread)
{
    std::vector<int> order;
    std::mutex mutex;
    std::thread::id worker;
    bool sameThread = true;
    {
        SerialQueue queue("order");
        for (int i = 0; i < 200; ++i) {
            queue.async([&, i] {
                std::lock_guard lock(mutex);
                if (worker == std::thread::id()) {
                    worker = std::this_thread::get_id();
                }
                sameThread = sameThread && worker == std::this_thread::get_id() && queue.isCurrent();
                order.push_back(i);
            });
        }
        queue.drain();
    }
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(order[i], i);
    }
    EXPECT_TRUE(sameThread);
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(SerialQueue, DestructionDiscardsPendingTasksAndNothingRunsAfterwards)
{
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::atomic<bool> release { false };
    std::atomic<bool> started { false };
    std::thread releaser;
    {
        SerialQueue queue("shutdown");
        queue.async([&release, &started, ran] {
            started = true;
            while (!release.load()) {
                std::this_thread::yield();
            }
            ++*ran;
        });
        for (int i = 0; i < 10; ++i) {
            queue.async([ran] { ++*ran; });
        }
        while (!started.load()) {
            std::this_thread::yield();
        }
        // The running task goes on only once the destructor has begun: a sync() from another
        // thread returns when the shutdown discards its task, or at once when it has begun.
        releaser = std::thread([&queue, &release] {
            queue.sync([] {});
            release = true;
        });
    } // joins: the running task finishes, the waiting ten are discarded
    releaser.join();
    EXPECT_EQ(ran->load(), 1);
}

TEST(SerialQueue, SyncFromTheWorkerRunsInline)
{
    SerialQueue queue("inline");
    int value = 0;
    queue.sync([&] { queue.sync([&] { value = 7; }); });
    EXPECT_EQ(value, 7);
}

namespace {

int threadsOfThisProcess()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++count;
    }
    return count;
}

} // namespace

// A queue costs a thread only once it has work: screens make feed queues that may never start.
TEST(SerialQueue, TheThreadStartsWithTheFirstTask)
{
    constexpr int kQueues = 8;
    std::vector<std::unique_ptr<SerialQueue>> idle;
    const int before = threadsOfThisProcess();
    for (int i = 0; i < kQueues; ++i) {
        idle.push_back(std::make_unique<SerialQueue>("idle"));
    }
    // Other threads of the test program may come or go meanwhile, but not eight of them.
    EXPECT_LT(threadsOfThisProcess() - before, kQueues);
    EXPECT_FALSE(idle.front()->isCurrent());
    idle.clear(); // destroying queues that never ran anything returns at once

    // The first task of each kind starts the thread: sync, drain and async on fresh queues.
    SerialQueue first("first");
    bool onWorker = false;
    first.sync([&] { onWorker = first.isCurrent(); });
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(first.isCurrent());

    SerialQueue drained("drained");
    drained.drain();

    std::atomic<int> ran { 0 };
    {
        SerialQueue later("later");
        for (int i = 0; i < 5; ++i) {
            later.async([&] { ++ran; });
        }
        later.drain();
    }
    EXPECT_EQ(ran.load(), 5);
}

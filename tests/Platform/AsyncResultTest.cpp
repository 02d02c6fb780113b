/*
 * Pins down how AsyncResult and MainQueue behave: work starts on subscription, a subscription gets
 * one value or one error, and handlers run on the main thread. The tests run on the main thread
 * themselves, where queued deliveries wait until settle() or qWaitFor() lets events run. A check
 * placed before that point therefore tells immediate delivery from queued delivery, and one placed
 * after it shows what was dropped. Outcomes records what arrived, and Held gives a test control
 * over the moment of emission.
 */
#include "Platform/Core/AsyncResult.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The code tells errors apart, so a test can see which of several came through.
struct Failure {
    int code = 0;
};

using Result = AsyncResult<int, Failure>;

// What a subscription saw: every value and error, and whether each arrived on the main thread.
struct Outcomes {
    std::vector<int> values;
    std::vector<int> errors;
    // Stays true when nothing arrives at all, so it has meaning only beside a check of the values
    // or errors.
    bool allOnMainThread = true;
};

// Converts each value to an int, so one Outcomes type serves results of strings and pairs too.
// Callers must name T, because it cannot be deduced from a lambda passed as a std::function. Both
// handlers share ownership of the record, which keeps it valid for late deliveries.
template<typename T>
void subscribeRecording(const AsyncResult<T, Failure>& result, const std::shared_ptr<Outcomes>& seen,
                        std::function<int(const T&)> toInt)
{
    result.subscribe(
        [seen, toInt](T value) {
            seen->allOnMainThread = seen->allOnMainThread && MainQueue::isMainThread();
            seen->values.push_back(toInt(value));
        },
        [seen](Failure error) {
            seen->allOnMainThread = seen->allOnMainThread && MainQueue::isMainThread();
            seen->errors.push_back(error.code);
        });
}

std::shared_ptr<Outcomes> record(const Result& result)
{
    auto seen = std::make_shared<Outcomes>();
    subscribeRecording<int>(result, seen, [](const int& value) { return value; });
    return seen;
}

// Lets queued deliveries run, and what they queue in turn, until nothing is left: a delivery
// that has not happened by then is not coming.
void settle()
{
    testwait::drainPostedEvents();
}

// A result whose emitter the test keeps, to emit when it chooses.
struct Held {
    // Empty until someone subscribes, since that is when the emitter comes into being; using it
    // earlier is an error. It is shared so that the subscription and the test see the same slot.
    std::shared_ptr<std::optional<AsyncEmitter<int, Failure>>> emitter
        = std::make_shared<std::optional<AsyncEmitter<int, Failure>>>();
    Result result() const
    {
        // Captures the slot and not this, so the result does not depend on the Held staying alive.
        // A second subscription would replace the first one's emitter.
        auto slot = emitter;
        return Result::create([slot](AsyncEmitter<int, Failure> e) { slot->emplace(e); });
    }
};

} // namespace

TEST(AsyncResult, ValueOrErrorIsDeliveredOnceAndNeverInsideSubscribe)
{
    for (const bool fails : { false, true }) {
        SCOPED_TRACE(fails ? "error" : "value");
        const Result result = fails ? Result::failure(Failure { 7 }) : Result::just(7);
        const auto seen = record(result);
        // The outcome is already known when subscribing, yet it must wait in the queue until
        // subscribe() has returned.
        EXPECT_TRUE(seen->values.empty() && seen->errors.empty()) << "delivered inside subscribe()";
        settle();
        EXPECT_EQ(seen->values, fails ? std::vector<int> {} : std::vector<int> { 7 });
        EXPECT_EQ(seen->errors, fails ? std::vector<int> { 7 } : std::vector<int> {});
        EXPECT_TRUE(seen->allOnMainThread);
    }
}

TEST(AsyncResult, EmissionsFromAWorkerThreadArriveOnceOnTheMainThread)
{
    std::thread worker;
    const Result result = Result::create([&worker](AsyncEmitter<int, Failure> emitter) {
        worker = std::thread([emitter] {
            emitter.onValue(1);
            emitter.onValue(2);
            emitter.onError(Failure { 3 });
        });
    });
    const auto seen = record(result);
    // Relies on record() having started the work, and with it the thread, before it returned.
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen->values.empty(); }));
    // The first delivery has arrived by now; this gives the second value and the error a chance to
    // show up if they were wrongly queued.
    settle();
    EXPECT_EQ(seen->values, std::vector<int> { 1 });
    EXPECT_TRUE(seen->errors.empty());
    EXPECT_TRUE(seen->allOnMainThread);
}

TEST(AsyncResult, LaterEmissionOnTheMainThreadIsDeliveredAtOnce)
{
    Held held;
    const auto seen = record(held.result());
    ASSERT_TRUE(held.emitter->has_value());
    (*held.emitter)->onError(Failure { 4 });
    // There is no settle() before this check: once subscribe() has returned, an emission on the
    // main thread reaches the handler directly.
    EXPECT_EQ(seen->errors, std::vector<int> { 4 });
    (*held.emitter)->onValue(5);
    settle();
    // The error came first and closed the subscription, so the value 5 is dropped.
    EXPECT_TRUE(seen->values.empty());
    EXPECT_TRUE((*held.emitter)->hasEmitted());
}

TEST(AsyncResult, EachSubscriptionRunsTheWorkAgain)
{
    int runs = 0;
    // Each run emits a different number, so a result that was cached and shared would show as 1 in
    // both records.
    const Result result = Result::create([&runs](AsyncEmitter<int, Failure> emitter) { emitter.onValue(++runs); });
    EXPECT_EQ(runs, 0) << "work started before anyone subscribed";
    const auto first = record(result);
    const auto second = record(result);
    settle();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(first->values, std::vector<int> { 1 });
    EXPECT_EQ(second->values, std::vector<int> { 2 });
}

TEST(AsyncResult, HandlersAreReleasedAfterDelivery)
{
    auto owner = std::make_shared<int>(0);
    // Observes the handlers without keeping them alive: after owner.reset() their copies are the
    // only ones left.
    std::weak_ptr<int> watch = owner;
    Held held;
    held.result().subscribe([owner](int) {}, [owner](Failure) {});
    owner.reset();
    EXPECT_FALSE(watch.expired()) << "the pending subscription keeps its handlers";
    (*held.emitter)->onValue(1);
    settle();
    // The test still holds the emitter here, so the handlers must be let go by the delivery
    // itself, including the error handler that never ran.
    EXPECT_TRUE(watch.expired()) << "handlers kept after delivery";
}

TEST(AsyncResult, MapTransformsValuesAndPassesErrorsThrough)
{
    int transforms = 0;
    const auto twice = [&transforms](int value) {
        ++transforms;
        return QString::number(value * 2);
    };
    auto seen = std::make_shared<Outcomes>();
    subscribeRecording<QString>(Result::just(21).map(twice), seen, [](const QString& text) { return text.toInt(); });
    auto failed = std::make_shared<Outcomes>();
    subscribeRecording<QString>(Result::failure(Failure { 9 }).map(twice), failed,
                                [](const QString& text) { return text.toInt(); });
    settle();
    EXPECT_EQ(seen->values, std::vector<int> { 42 });
    EXPECT_EQ(failed->errors, std::vector<int> { 9 });
    EXPECT_TRUE(failed->values.empty());
    // Two results were mapped but one had failed, so the function must have run once, for the
    // value 21.
    EXPECT_EQ(transforms, 1);
    EXPECT_TRUE(seen->allOnMainThread && failed->allOnMainThread);
}

TEST(AsyncResult, FlatMapChainsAndStopsAtTheFirstError)
{
    struct Case {
        const char* name;
        Result first;
        bool secondFails;
        std::vector<int> values;
        std::vector<int> errors;
        int secondRuns;
    };
    const std::vector<Case> cases {
        { "both succeed", Result::just(2), false, { 20 }, {}, 1 },
        { "first fails", Result::failure(Failure { 1 }), false, {}, { 1 }, 0 },
        { "second fails", Result::just(2), true, {}, { 2 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int secondRuns = 0;
        // The second step makes its outcome from the first value: 2 becomes the value 20, or the
        // error code 2 when it is told to fail. If the first step fails with code 1, this function
        // must not run at all.
        const auto seen = record(c.first.flatMap([&secondRuns, &c](int value) {
            ++secondRuns;
            return c.secondFails ? Result::failure(Failure { value }) : Result::just(value * 10);
        }));
        settle();
        EXPECT_EQ(seen->values, c.values);
        EXPECT_EQ(seen->errors, c.errors);
        EXPECT_EQ(secondRuns, c.secondRuns);
        EXPECT_TRUE(seen->allOnMainThread);
    }
}

TEST(AsyncResult, CatchErrorTurnsAnErrorIntoAValue)
{
    // The failed result continues with the handler's own result, so code 5 arrives as the value 6.
    // The successful one must bypass its handler; a 99 would show that it had run.
    const auto seen = record(
        Result::failure(Failure { 5 }).catchError([](Failure error) { return Result::just(error.code + 1); }));
    const auto untouched = record(Result::just(1).catchError([](Failure) { return Result::just(99); }));
    settle();
    EXPECT_EQ(seen->values, std::vector<int> { 6 });
    EXPECT_EQ(untouched->values, std::vector<int> { 1 });
}

TEST(AsyncResult, ZipWaitsForBoth)
{
    Held first;
    Held second;
    auto seen = std::make_shared<Outcomes>();
    subscribeRecording<std::pair<int, int>>(
        zip(first.result(), second.result()), seen,
        [](const std::pair<int, int>& both) { return both.first * 100 + both.second; });
    (*second.emitter)->onValue(2);
    settle();
    EXPECT_TRUE(seen->values.empty()) << "delivered before the first result";
    (*first.emitter)->onValue(1);
    settle();
    // The second result finished first, so the pair follows the order of the arguments and not of
    // arrival.
    EXPECT_EQ(seen->values, std::vector<int> { 102 });
    EXPECT_TRUE(seen->errors.empty());
    EXPECT_TRUE(seen->allOnMainThread);
}

TEST(AsyncResult, ZipFailsWithTheFirstErrorAndIgnoresTheRest)
{
    struct Case {
        const char* name;
        bool firstFailsFirst;
    };
    for (const Case& c : { Case { "first fails first", true }, Case { "second fails first", false } }) {
        SCOPED_TRACE(c.name);
        Held first;
        Held second;
        auto seen = std::make_shared<Outcomes>();
        subscribeRecording<std::pair<int, int>>(zip(first.result(), second.result()), seen,
                                                [](const std::pair<int, int>& both) { return both.first; });
        Held& failing = c.firstFailsFirst ? first : second;
        Held& other = c.firstFailsFirst ? second : first;
        (*failing.emitter)->onError(Failure { 1 });
        // Checked before any event runs, since the error must come through while the other result
        // is still pending.
        EXPECT_EQ(seen->errors, std::vector<int> { 1 }) << "the error waited for the other result";
        (*other.emitter)->onError(Failure { 2 });
        (*other.emitter)->onValue(3);
        settle();
        EXPECT_EQ(seen->errors, std::vector<int> { 1 });
        EXPECT_TRUE(seen->values.empty());
    }
}

TEST(AsyncResult, ZipOfResultsFinishingOnTwoThreadsDeliversOnce)
{
    // Filled while zip subscribes, on the main thread; the workers themselves do not touch it, so
    // it needs no lock. Both threads must have been started before the loop that joins them.
    std::vector<std::thread> workers;
    const auto onWorker = [&workers](int value) {
        return Result::create([&workers, value](AsyncEmitter<int, Failure> emitter) {
            workers.emplace_back([emitter, value] { emitter.onValue(value); });
        });
    };
    auto seen = std::make_shared<Outcomes>();
    subscribeRecording<std::pair<int, int>>(zip(onWorker(1), onWorker(2)), seen, [](const std::pair<int, int>& both) {
        return both.first * 100 + both.second;
    });
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen->values.empty(); }));
    settle();
    // Either thread may finish first, and the pair must be the same in both cases.
    EXPECT_EQ(seen->values, std::vector<int> { 102 });
    EXPECT_TRUE(seen->allOnMainThread);
}

TEST(MainQueue, TasksFromOtherThreadsRunOnTheMainThreadInOrder)
{
    // Needs no lock: the tasks that write to it run on the main thread, which is also where it is
    // read.
    std::vector<int> order;
    bool onMain = true;
    std::thread worker([&] {
        EXPECT_FALSE(MainQueue::isMainThread());
        for (int i = 0; i < 50; ++i) {
            // The index is captured by value because the task runs long after the loop has moved
            // on.
            MainQueue::async([&, i] {
                onMain = onMain && MainQueue::isMainThread();
                order.push_back(i);
            });
        }
        // Shared, because the queued task can run after this thread's function has returned and
        // its locals are gone.
        auto ranNow = std::make_shared<std::atomic<bool>>(false);
        MainQueue::asyncOrNow([ranNow] { *ranNow = true; });
        // The main thread runs no events before join() returns, so the task cannot have run there
        // yet; true would mean it ran right here.
        EXPECT_FALSE(ranNow->load()) << "asyncOrNow ran a task on a worker thread";
    });
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 50; }));
    std::vector<int> expected(50);
    for (int i = 0; i < 50; ++i) {
        expected[i] = i;
    }
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(onMain);
    // Runs the asyncOrNow task if it is still queued, so it does not spill into a later test.
    settle();
}

TEST(MainQueue, AsyncOrNowRunsAtOnceOnTheMainThreadAndAsyncLater)
{
    ASSERT_TRUE(MainQueue::isMainThread());
    bool now = false;
    bool later = false;
    MainQueue::asyncOrNow([&now] { now = true; });
    MainQueue::async([&later] { later = true; });
    EXPECT_TRUE(now);
    EXPECT_FALSE(later);
    // Must come before the test returns, as the queued task writes to a local variable.
    settle();
    EXPECT_TRUE(later);
}

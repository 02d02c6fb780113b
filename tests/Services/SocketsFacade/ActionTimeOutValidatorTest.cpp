/*
 * Checks the request throttle ActionTimeOutValidator on a clock moved by hand, so no test has to
 * sleep. Each request adds a letter for the callback that ran, and the whole sequence is compared
 * as one string. The timeout check is also tested by itself, through the reference date it moves.
 */
#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A validator on a clock the test moves by hand; records which action each request ran.
struct Throttle {
    // Declared before the validator, whose clock lambda copies this pointer on construction. Both
    // share one date, so advance() is seen by the validator at once.
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    ActionTimeOutValidator validator { [clock = now] { return *clock; } };
    QString runs;

    void advance(double seconds) { *now = now->addMSecs(qint64(seconds * 1000)); }
    void request(double delay = 1.0)
    {
        validator.validate([this] { runs += 'A'; }, [this] { runs += 's'; }, delay);
    }
};

TEST(ActionTimeOutValidator, FirstRequestAlwaysRuns)
{
    // No time passes and the delay is 1000 seconds, yet the action runs, because there is no
    // earlier request to measure from.
    Throttle t;
    t.request(1000.0);
    EXPECT_EQ(t.runs, "A");
    EXPECT_FALSE(t.validator.isFirstRequest);
}

TEST(ActionTimeOutValidator, RequestsAgainstTheDelay)
{
    // Seconds after the previous request, and what that request runs (A action, s skip).
    struct Case {
        const char* name;
        QList<double> gaps;
        QString runs;
    };
    // Each run starts with an accepted request, hence the leading A. Gaps add up from the last
    // accepted request: with 0.4 three times, 0.4 and 0.8 are skipped and 1.2 runs, giving "AssA".
    // Exactly 1.0 is still skipped. A clock set back counts by its distance, so -5.0 runs and -0.5
    // does not.
    const QList<Case> cases = {
        { "within the delay", { 0.5 }, "As" },
        { "after the delay", { 1.2 }, "AA" },
        { "exactly the delay", { 1.0 }, "As" },
        { "skips do not move the reference", { 0.4, 0.4, 0.4 }, "AssA" },
        { "an accepted request becomes the reference", { 1.2, 0.5, 0.6 }, "AAsA" },
        { "clock set back beyond the delay", { -5.0 }, "AA" },
        { "clock set back within the delay", { -0.5 }, "As" },
    };
    for (const Case& c : cases) {
        Throttle t;
        t.request();
        for (double gap : c.gaps) {
            t.advance(gap);
            t.request();
        }
        EXPECT_EQ(t.runs, c.runs) << c.name;
    }
}

TEST(ActionTimeOutValidator, PassedRequestWithoutActionRunsTheSkip)
{
    Throttle t;
    t.request();
    t.advance(2.0);
    t.validator.validate(
        {}, [&] { t.runs += 's'; }, 1.0);
    EXPECT_EQ(t.runs, "As");
}

TEST(ActionTimeOutValidator, TimeoutCheckMovesTheReferenceOnlyWhenPassed)
{
    Throttle t;
    // The first check, at 0.5 seconds, must leave this date alone; the second, at 1.1 seconds in
    // all, passes and moves it to the current time.
    const QDateTime created = t.validator.initialDate;
    t.advance(0.5);
    EXPECT_FALSE(t.validator.isTimeoutPassed());
    EXPECT_EQ(t.validator.initialDate, created);
    t.advance(0.6);
    EXPECT_TRUE(t.validator.isTimeoutPassed());
    EXPECT_EQ(t.validator.initialDate, *t.now);
}

} // namespace

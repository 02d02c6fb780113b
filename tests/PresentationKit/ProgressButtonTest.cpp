/*
 * Checks how a button throttles its taps, how it behaves while its action runs, and how the back
 * button fades when pressed. The throttle tests hand the button a manual clock, so the time
 * between taps is exact and no test has to wait. A tap accepted by the throttle runs the action
 * block; one that comes too soon runs the skip block, if there is one. Both run inside the tap
 * call, so the results can be read straight after it.
 */
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/BackButton.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A clock the test moves by hand.
struct ManualClock {
    // Shared with the function that clock() returns, so a later set() is seen by a button that was
    // built earlier.
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(QDateTime::fromSecsSinceEpoch(1'700'000'000));
    ActionTimeOutValidator::Clock clock() const
    {
        return [now = now] { return *now; };
    }
    // Sets an absolute time from the fixed start and does not add to the current one, so a test
    // can also move the clock backwards.
    void set(double secondsFromStart)
    {
        *now = QDateTime::fromSecsSinceEpoch(1'700'000'000).addMSecs(qint64(secondsFromStart * 1000));
    }
};

struct TapCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<double> tapTimes;
    std::vector<char> expected; // 'a' = action, 's' = skip
};

class ProgressButtonTaps : public ::testing::TestWithParam<TapCase>
{
};

} // namespace

// The delay is 0.3 s and must be exceeded, not just reached. Taps at 0.0, 0.2 and 0.4 give action,
// skip, action: the third is 0.4 s after the last accepted tap, though only 0.2 s after the
// skipped one. A clock set back from 10.0 to 9.5 is 0.5 s away and so also passes.
TEST_P(ProgressButtonTaps, RunsActionOrSkipByTimeSinceLastAcceptedTap)
{
    ManualClock clock;
    ProgressButton button(nullptr, clock.clock());
    button.resize(100, 40);
    std::vector<char> ran;
    button.setActionBlock([&] { ran.push_back('a'); });
    button.setSkipActionBlock([&] { ran.push_back('s'); });
    for (double time : GetParam().tapTimes) {
        clock.set(time);
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    EXPECT_EQ(ran, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Throttle, ProgressButtonTaps,
                         ::testing::Values(TapCase { "FirstTapAlwaysRuns", { 0.0 }, { 'a' } },
                                           TapCase { "SecondTapTooSoon", { 0.0, 0.2 }, { 'a', 's' } },
                                           TapCase {
                                               "CountsFromLastAcceptedTap", { 0.0, 0.2, 0.4 }, { 'a', 's', 'a' } },
                                           TapCase { "ExactlyTheDelayIsTooSoon", { 0.0, 0.3 }, { 'a', 's' } },
                                           TapCase { "JustAfterTheDelayRuns", { 0.0, 0.301 }, { 'a', 'a' } },
                                           TapCase { "ClockSetBackCountsToo", { 10.0, 9.5 }, { 'a', 'a' } }),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ProgressButton, TooSoonTapWithoutSkipBlockIsDropped)
{
    ManualClock clock;
    ProgressButton button(nullptr, clock.clock());
    int runs = 0;
    button.setActionBlock([&] { ++runs; });
    button.itemSelected();
    clock.set(0.1);
    button.itemSelected();
    EXPECT_EQ(runs, 1);
}

TEST(ProgressButton, BusyAndDisabledOnlyWhileTheActionRuns)
{
    ProgressButton button;
    // Both flags start with the opposite of what is expected, so an action that never ran would
    // fail the test.
    bool loadingInside = false;
    bool enabledInside = true;
    button.setActionBlock([&] {
        loadingInside = button.isLoading();
        enabledInside = button.isEnabled();
        button.setEnabled(false); // the owner's own change does not outlast the action
    });
    button.itemSelected();
    EXPECT_TRUE(loadingInside);
    EXPECT_FALSE(enabledInside);
    EXPECT_FALSE(button.isLoading());
    // The button enables itself again after the action, overriding the setEnabled(false) made
    // inside it.
    EXPECT_TRUE(button.isEnabled());
}

TEST(ProgressButton, SkipBlockRunsWithoutBusyState)
{
    ManualClock clock;
    ProgressButton button(nullptr, clock.clock());
    button.setActionBlock([] {});
    bool loadingInSkip = true;
    button.setSkipActionBlock([&] { loadingInSkip = button.isLoading(); });
    button.itemSelected();
    // The clock has not moved, so this second tap comes 0 s after the first and goes to the skip
    // block.
    button.itemSelected();
    EXPECT_FALSE(loadingInSkip);
}

TEST(BackButton, HalfOpacityWhilePressed)
{
    BackButton button;
    button.resize(80, 30);
    EXPECT_EQ(button.alpha(), 1.0);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.alpha(), 0.5);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.alpha(), 1.0);
}

/*
 * Checks when a list refreshes by itself and when it retries after a failure. The lists come from
 * the fixture's make(), which gives them no socket feed and a refresh handler that only counts.
 * The tests then wait with waitUntil() for a count or a pending flag to change. The time scale and
 * the forced network state are static, so TearDown() must reset both for later tests.
 */
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

using testwait::waitUntil;

class LiveListUpdatesTest : public ::testing::Test
{
protected:
    void SetUp() override { LiveListUpdates::setTimeScale(0.01); }
    void TearDown() override
    {
        LiveListUpdates::setTimeScale(1);
        NetworkReachability::setForcedConnected(std::nullopt);
    }

    // A list without a feed (no facade), counting its refreshes.
    std::unique_ptr<LiveListUpdates> make(bool startsOnlyWhenShown)
    {
        LiveListUpdates::Settings settings;
        settings.startsOnlyWhenShown = startsOnlyWhenShown;
        LiveListUpdates::Handlers handlers;
        // The handler captures the fixture, which outlives the lists because they are locals of
        // the test bodies.
        handlers.refresh = [this] { ++refreshes; };
        return std::make_unique<LiveListUpdates>([] { return std::unique_ptr<SocketsFacade>(); }, settings,
                                                 std::move(handlers));
    }

    int refreshes = 0;
};

TEST_F(LiveListUpdatesTest, TheShownRuleDecidesWhetherAStartStartsTheRefresh)
{
    const struct {
        const char* name;
        bool takesShownRule;
        bool shown;
        bool refreshing;
    } cases[] = {
        { "shown list", true, true, true },
        { "hidden list", true, false, false },
        { "hidden list without the rule (pairs pages)", false, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        refreshes = 0;
        auto live = make(c.takesShownRule);
        live->setShown(c.shown);
        live->start();
        EXPECT_EQ(live->isRefreshing(), c.refreshing);
        if (c.refreshing) {
            // A single refresh could come from the start itself; the second one proves the
            // repetition.
            EXPECT_TRUE(waitUntil([&] { return refreshes >= 2; })) << "it repeats";
            live->stop();
            EXPECT_FALSE(live->isRefreshing());
        }
    }
}

TEST_F(LiveListUpdatesTest, OneRetryPendingAtMostAndOnlyOffline)
{
    auto live = make(true);
    int retries = 0;
    NetworkReachability::setForcedConnected(true);
    live->retryWhileOffline([&] { ++retries; });
    EXPECT_FALSE(live->isRetryPending()) << "online: nothing is retried";

    NetworkReachability::setForcedConnected(false);
    // Three failures in a row must leave one pending retry, so the count ends at 1 and not at 3.
    for (int failure = 0; failure < 3; ++failure) {
        live->retryWhileOffline([&] { ++retries; });
    }
    EXPECT_TRUE(live->isRetryPending());
    ASSERT_TRUE(waitUntil([&] { return !live->isRetryPending(); }));
    EXPECT_EQ(retries, 1);

    // A retry that fails offline again schedules the next one.
    std::function<void()> failingRetry = [&] {
        // The count is 1 on entry: the first run makes it 2 and schedules another, the second
        // makes it 3 and stops.
        ++retries;
        if (retries < 3) {
            live->retryWhileOffline(failingRetry);
        }
    };
    live->retryWhileOffline(failingRetry);
    ASSERT_TRUE(waitUntil([&] { return retries == 3 && !live->isRetryPending(); }));
}

} // namespace

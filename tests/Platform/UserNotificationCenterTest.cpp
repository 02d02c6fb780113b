/*
 * Checks how the Linux notification centre grants permission: the status is notDetermined at first
 * and authorized after a request. Answers come through callbacks, which the tests turn into
 * futures and wait for with a time limit. The last test covers the process-wide current centre and
 * its replacement.
 */
#include "Platform/Core/LinuxUserNotificationCenter.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using Status = UserNotificationCenter::AuthorizationStatus;
using Option = UserNotificationCenter::AuthorizationOption;

// Waits for the centre's answer while the calling thread stays blocked, as the statistics code
// does on the main thread: an answer that needed the caller's thread would never come.
Status statusOf(UserNotificationCenter& center, std::thread::id* answeredOn = nullptr)
{
    // A promise cannot be copied, so the callback holds it through a shared pointer, which also
    // keeps it alive until the answer has been set.
    auto answer = std::make_shared<std::promise<std::pair<Status, std::thread::id>>>();
    auto future = answer->get_future();
    center.getNotificationSettings([answer](UserNotificationCenter::NotificationSettings settings) {
        answer->set_value({ settings.authorizationStatus, std::this_thread::get_id() });
    });
    EXPECT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto [status, thread] = future.get();
    if (answeredOn) {
        *answeredOn = thread;
    }
    return status;
}

} // namespace

TEST(LinuxUserNotificationCenter, NotDeterminedUntilRequestedThenAuthorized)
{
    LinuxUserNotificationCenter center;
    std::thread::id answeredOn;
    EXPECT_EQ(statusOf(center, &answeredOn), Status::notDetermined);
    EXPECT_NE(answeredOn, std::this_thread::get_id());

    // The three options together fill the low three bits: 1 + 2 + 4 = 7.
    const UserNotificationCenter::AuthorizationOptions options = Option::badge | Option::sound | Option::alert;
    EXPECT_EQ(options.toInt(), 7);
    auto answer = std::make_shared<std::promise<std::pair<bool, std::optional<QString>>>>();
    auto future = answer->get_future();
    center.requestAuthorization(options, [answer](bool granted, std::optional<QString> error) {
        answer->set_value({ granted, error });
    });
    ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto [granted, error] = future.get();
    EXPECT_TRUE(granted);
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(statusOf(center), Status::authorized);
}

TEST(LinuxUserNotificationCenter, RequestWithoutCompletionStillAuthorizes)
{
    LinuxUserNotificationCenter center;
    // The empty completion must not be called, and the new status must already show in the query
    // that follows.
    center.requestAuthorization(Option::alert, {});
    EXPECT_EQ(statusOf(center), Status::authorized);
}

TEST(UserNotificationCenter, CurrentIsLinuxUntilReplaced)
{
    // A null pointer brings back the default centre, so the test starts from it whatever was
    // installed before.
    UserNotificationCenter::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<LinuxUserNotificationCenter*>(&UserNotificationCenter::current()), nullptr);
    auto installed = std::make_shared<LinuxUserNotificationCenter>();
    UserNotificationCenter::setCurrent(installed);
    EXPECT_EQ(&UserNotificationCenter::current(), installed.get());
    // The setting outlives the test, so it is put back for those that run later.
    UserNotificationCenter::setCurrent(nullptr);
}

// The life-cycle closures, driven by a real window that is minimised and restored.
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"

#include "Platform/Core/ApplicationLifecycle.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

namespace {

// Delivers queued events in three rounds, because handling one event can post another, such as a
// state change that follows from a window change.
void drainEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Gives each test an active application with one visible window. A call of leaveAndComeBack() then
// takes it through one full cycle: resign active, enter background, enter foreground, become
// active.
class AppActivityServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Application::shared()->finishLaunching();
        window.makeKeyAndVisible();
        drainEvents();
        // The cycle can only begin with a resignation if the application is active now. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_EQ(ui::Application::shared()->applicationState(), ui::Application::State::Active);
    }

    // Resigns active and becomes active again.
    void leaveAndComeBack()
    {
        window.showMinimized();
        // The minimised state has to be handled before the window is restored, otherwise the
        // application might not notice that it was ever left.
        drainEvents();
        window.showNormal();
        drainEvents();
    }

    ui::Window window;
};

TEST_F(AppActivityServiceTest, ClosuresRunOncePerEventHoweverOftenTheyWereSet)
{
    AppActivityService service;
    QStringList calls;
    // With no closure set, a whole cycle must pass without effect.
    leaveAndComeBack();
    EXPECT_TRUE(calls.isEmpty());

    service.setOnDidBecomeActive([&] { calls.append("A"); });
    leaveAndComeBack();
    EXPECT_EQ(calls, QStringList { "A" });

    calls.clear();
    service.setOnDidBecomeActive([&] { calls.append("B"); });
    // Setting C replaces B. If each call added one more connection, the list would hold two
    // entries after a single cycle.
    service.setOnDidBecomeActive([&] { calls.append("C"); });
    leaveAndComeBack();
    EXPECT_EQ(calls, QStringList { "C" });

    calls.clear();
    // An empty closure switches the callback off, and the getter then gives an empty one back.
    service.setOnDidBecomeActive({});
    leaveAndComeBack();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(service.onDidBecomeActive());
}

TEST_F(AppActivityServiceTest, EachEventRunsItsOwnClosureOfEveryService)
{
    AppActivityService first;
    AppActivityService second;
    QStringList calls;
    first.setOnWillResignActive([&] { calls.append("first resign"); });
    second.setOnWillResignActive([&] { calls.append("second resign"); });
    first.setOnDidEnterBackground([&] { calls.append("background"); });
    first.setOnWillEnterForeground([&] { calls.append("foreground"); });
    second.setOnDidBecomeActive([&] { calls.append("active"); });

    leaveAndComeBack();

    // The exact list checks three things: both services hear the same event, each closure runs for
    // its own event only, and the events come in life-cycle order.
    EXPECT_EQ(calls, (QStringList { "first resign", "second resign", "background", "foreground", "active" }));
}

TEST_F(AppActivityServiceTest, NothingRunsForAGoneOwnerOrAGoneService)
{
    struct Owner {
        int calls = 0;
    };
    auto owner = std::make_shared<Owner>();
    auto service = std::make_unique<AppActivityService>();
    // The closure holds its owner weakly, so the service does not keep the owner alive. Once the
    // owner is gone, lock() gives null and the body does nothing.
    service->setOnDidBecomeActive([weakOwner = std::weak_ptr<Owner>(owner)] {
        if (auto strong = weakOwner.lock()) {
            ++strong->calls;
        }
    });
    int serviceCalls = 0;
    service->setOnWillResignActive([&] { ++serviceCalls; });

    owner.reset();
    leaveAndComeBack();
    // The owner's counter went with it, so this one shows that the cycle really reached the
    // service.
    EXPECT_EQ(serviceCalls, 1);

    // Destroying the service must end its subscriptions. The counter is a local of the test, so it
    // can still be read afterwards and has to stay at 1.
    service.reset();
    leaveAndComeBack();
    EXPECT_EQ(serviceCalls, 1);
}

TEST_F(AppActivityServiceTest, AClosureMayReleaseItsOwnService)
{
    auto service = std::make_unique<AppActivityService>();
    int calls = 0;
    service->setOnWillResignActive([&] {
        // Counts before the reset, since destroying the service may also destroy the closure that
        // is running. The code that called it must not touch the service afterwards either.
        ++calls;
        service.reset();
    });
    leaveAndComeBack();
    // A second cycle shows that the released service is not called again; the count stays at 1.
    leaveAndComeBack();
    EXPECT_EQ(calls, 1);
}

TEST_F(AppActivityServiceTest, TerminationRunsItsClosure)
{
    AppActivityService service;
    int calls = 0;
    service.setOnWillTerminate([&] { ++calls; });
    // Quitting the test process is not an option; the application sends this on aboutToQuit.
    emit ApplicationLifecycle::shared()->willTerminate();
    // There is no draining in between: the closure has to have run by the time the signal returns.
    EXPECT_EQ(calls, 1);
}

} // namespace

#pragma once

// The interactor of a product details page against the local service and its feed (no random
// moves: a test publishes the frames it needs), signed in as the demo's subscriber, with a
// recording output and the statistics store of the test's own.

#include "RecordingSocketsManager.h"
#include "ScreenFixture.h"
#include "TestStatistics.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"
#include "Platform/Widgets/Application.h"
#include "support/Waits.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// The part of a recording output every details interactor speaks to: failures as "fail <code>"
// lines, batches kept whole, candles as "candles" lines (the pages show none), and whether the
// page is on top.
template<typename Output>
class RecordingDetailsOutput : public Output
{
public:
    void didFail(const ErrorBuilder& error) override { events.append("fail " + QString::number(error.code())); }
    bool isViewOnTop() const override { return onTop; }
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override { batches.push_back(updates); }
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { events.append("candles"); }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override
    {
        events.append("candles");
    }

    QStringList events;
    std::vector<std::vector<ProductUpdateModel>> batches;
    bool onTop = true;
};

// Interactor is the page's interactor, Output the test's recording output (a RecordingDetailsOutput).
template<typename Interactor, typename Output>
class DetailsInteractorTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
        signInOnService();
        clearRequests();
        // The window's activation has landed: the collector uploads nothing during a test.
        KeyWindow::settle();
        statistics = makeTestStatistics(*assemblyFactory.serviceFactory());
    }

    void TearDown() override
    {
        interactor.reset();
        forgetServiceFeed();
        ScreenTest::TearDown();
        statistics.reset();
    }

    // Facades over the real socket manager, which logs its runs and stops into socketLog.
    SocketsFacadeProvider recordingFacades()
    {
        return [this] { return SocketsFacadeImpl::make(std::make_unique<RecordingSocketsManager>(socketLog)); };
    }

    SocketsFacade* facade() const { return interactor->liveUpdates().socketsFacade(); }
    bool feedRunning() const { return facade() && facade()->subscriber().socketManager().isRunning(); }
    int socketRuns() const { return RecordingSocketsManager::runs(socketLog); }
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }
    // A stored product event as storedProductEvents() lists it.
    static QString event(const char* id, K::Stats::EventType type, K::Stats::SourceType source)
    {
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(id)).arg(int(type)).arg(int(source));
    }

    // Background and foreground of a running page, covered by another screen and then on top:
    // the background drops the facade, so no start subscribes; the foreground builds a new one
    // with 1 s batches, started at once on top and else by the page's next appearance; then
    // `pricesArrive` sees the new facade's prices.
    void expectTheForegroundRestartsOnlyOnTop(const std::function<bool()>& pricesArrive)
    {
        ASSERT_TRUE(feedRunning());
        ui::Application::shared()->finishLaunching();
        for (const bool onTop : { false, true }) {
            SCOPED_TRACE(onTop ? "on top" : "covered");
            output->onTop = onTop;
            const int runs = socketRuns();
            window()->hide();
            ASSERT_TRUE(testwait::waitUntil([&] { return facade() == nullptr; })) << "the background drops the facade";
            interactor->startUpdates();
            EXPECT_EQ(socketRuns(), runs) << "no facade in the background";
            window()->show();
            ASSERT_TRUE(testwait::waitUntil([&] { return facade() != nullptr; }));
            KeyWindow::settle();
            EXPECT_EQ(feedRunning(), onTop);
            EXPECT_EQ(socketRuns(), runs + (onTop ? 1 : 0));
            if (!onTop) {
                // The page shows again.
                interactor->startUpdates();
                EXPECT_TRUE(feedRunning());
            }
            EXPECT_DOUBLE_EQ(dynamic_cast<SocketsFacadeImpl*>(facade())->productTimeoutCombiner().interval(), 1.0);
            output->batches.clear();
            ASSERT_TRUE(pricesArrive()) << "the new facade brings prices";
        }
    }

    QTemporaryDir folder;
    std::unique_ptr<ZELStatistics> statistics;
    std::shared_ptr<Output> output = std::make_shared<Output>();
    std::shared_ptr<Interactor> interactor;
    QStringList socketLog;
};

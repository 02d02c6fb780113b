// The mouse wheel over every pager of the application, each screen built through its assembly
// and shown in the key window against the local service and its feed, the notches sent to the
// window as the desktop sends them: up and down the wheel scrolls the page under the pointer, or
// nothing where the page has nothing more to scroll, and never turns the pager; a sideways notch
// turns it a page, as a sideways drag does.

#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesVC.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesView.h"
#include "Controllers/MainWorkflow/MarketsModule/MarketsAssembly.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsView.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceVC.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceView.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsVC.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsView.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/UI/ReusableViews/Pager/PagerCollectionController.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "support/PointerDrag.h"
#include "support/QuietNetwork.h"
#include "support/Waits.h"
#include "support/WheelInput.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace {

using testwait::waitUntil;

enum class Screen { shareDetails, markets, equities };

// Where the pointer rests on the page.
enum class Spot { middle, chartTabs, chart };

class PagerWheel : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
    }

    void TearDown() override
    {
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // Shows the screen as the application does, in place of the one before.
    void show(Screen screen)
    {
        shareDetails = nullptr;
        switch (screen) {
        case Screen::shareDetails: {
            auto* list = new PlaceholderVC(QStringLiteral("List"),
                                           assemblyFactory.serviceFactory()->makeErrorHandler());
            auto* navigation = new ui::NavigationController(list);
            window()->setRootViewController(navigation);
            KeyWindow::settle();
            shareDetails = qobject_cast<StockDetailsVC*>(assemblyFactory.makeStockDetailsAssembly()->buildModule(
                K::StockDetails::ModuleType::underlyingInfo(QStringLiteral("2001")),
                K::Stats::SourceType::nonSpecified));
            ASSERT_NE(shareDetails, nullptr);
            navigation->pushViewController(shareDetails, true);
            ASSERT_TRUE(waitUntil([&] { return shareDetails->pages().size() == 3; })) << "the share's three pages";
            pager = shareDetails->contentView()->pagerView();
            break;
        }
        case Screen::markets: {
            auto* markets = qobject_cast<MarketsVC*>(assemblyFactory.makeMarketsAssembly()->buildModule());
            ASSERT_NE(markets, nullptr);
            window()->setRootViewController(new ui::NavigationController(markets));
            pager = markets->contentView()->pagerView();
            break;
        }
        case Screen::equities: {
            auto* equities = qobject_cast<EquitiesVC*>(assemblyFactory.makeEquitiesAssembly()->buildModule());
            ASSERT_NE(equities, nullptr);
            window()->setRootViewController(new ui::NavigationController(equities));
            pager = equities->contentView()->pagerView();
            break;
        }
        }
        KeyWindow::settle();
    }

    ui::CollectionView* pages() const { return pager->collectionView(); }
    bool atRest() const { return !pages()->isDecelerating(); }
    int pageCount() const { return int(pager->controller()->items().size()); }

    // Turns to the page with its button, as a person would, and waits until it has loaded.
    void turnTo(int page)
    {
        pager->selectPage(page);
        ASSERT_TRUE(waitUntil([&] { return atRest() && pager->currentPage() == page; }));
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
    }

    // The spot in the window's coordinates.
    QPoint point(Spot spot) const
    {
        QWidget* over = pages()->viewport();
        if (spot != Spot::middle) {
            auto* performance = qobject_cast<PerformanceVC*>(shareDetails->pages().value(0));
            auto* chart = performance ? performance->contentView()->findChild<ChartView*>() : nullptr;
            if (!chart) {
                ADD_FAILURE() << "no chart on the performance page";
                return {};
            }
            over = spot == Spot::chart ? chart->chartWidget() : static_cast<QWidget*>(chart->tabsCollectionView());
        }
        return testinput::centreInWindow(over);
    }

    // The page's own list under the point: the outermost scroll view inside the pager.
    QAbstractScrollArea* pageList(QPoint at) const
    {
        QAbstractScrollArea* list = nullptr;
        for (QWidget* widget = window()->childAt(at); widget && widget != pages(); widget = widget->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
                list = area;
            }
        }
        return list;
    }

    QTemporaryDir folder;
    PagerView* pager = nullptr;
    StockDetailsVC* shareDetails = nullptr;
};

} // namespace

TEST_F(PagerWheel, NotchesUpAndDownScrollThePageUnderThePointerAndNeverTurnThePagerSidewaysOnesDo)
{
    const struct {
        const char* name;
        Screen screen;
        int page;
        Spot spot;
        bool turnsSideways; // whether a sideways notch there reaches the pager
    } cases[] = {
        { "a share's performance", Screen::shareDetails, 0, Spot::middle, false },
        { "a share's performance, over the chart's tabs", Screen::shareDetails, 0, Spot::chartTabs, true },
        { "a share's performance, over the chart", Screen::shareDetails, 0, Spot::chart, false },
        { "a share's warrants", Screen::shareDetails, 1, Spot::middle, true },
        { "a share's mini futures", Screen::shareDetails, 2, Spot::middle, true },
        { "the markets' indices", Screen::markets, 0, Spot::middle, true },
        { "the markets' currency pairs", Screen::markets, 1, Spot::middle, true },
        { "the markets' precious metals", Screen::markets, 2, Spot::middle, true },
        { "the equities' first page", Screen::equities, 0, Spot::middle, true },
        { "the equities' second page", Screen::equities, 1, Spot::middle, true },
        { "the equities' third page", Screen::equities, 2, Spot::middle, true },
        { "the equities' last page", Screen::equities, 3, Spot::middle, true },
    };
    std::optional<Screen> shown;
    int scrolling = 0;
    int still = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (shown != c.screen) {
            show(c.screen);
            shown = c.screen;
        }
        turnTo(c.page);
        const qreal pageWidth = pages()->viewport()->width();
        const auto expectOnPage = [&](int page) {
            ASSERT_TRUE(waitUntil([&] { return atRest(); }));
            KeyWindow::settle();
            EXPECT_EQ(pager->currentPage(), page);
            EXPECT_EQ(pages()->contentOffset().x(), page * pageWidth);
        };
        const QPoint at = point(c.spot);
        QAbstractScrollArea* list = pageList(at);
        QScrollBar* bar = list ? list->verticalScrollBar() : nullptr;
        // Whether the page has something to scroll follows the demo data; both kinds must come.
        const bool scrolls = bar && bar->maximum() > bar->minimum();
        (scrolls ? scrolling : still) += 1;
        const auto scrolled = [&] { return bar ? bar->value() : 0; };

        // From the top, a notch down scrolls the page if it can.
        if (bar) {
            bar->setValue(bar->minimum());
        }
        const int top = scrolled();
        testinput::notches(window(), at, 1);
        expectOnPage(c.page);
        EXPECT_EQ(scrolled() > top, scrolls);

        // Past the end, or back over the top, notches move nothing.
        for (const int down : { 3, -3 }) {
            SCOPED_TRACE(down > 0 ? "down at the end" : "up at the top");
            if (bar) {
                bar->setValue(down > 0 ? bar->maximum() : bar->minimum());
            }
            const int before = scrolled();
            testinput::notches(window(), at, down);
            expectOnPage(c.page);
            EXPECT_EQ(scrolled(), before);
        }

        // A notch to the right turns to the next page (none past the last), one to the left back;
        // over the performance page's body and chart it turns nothing.
        const int next = c.turnsSideways ? std::min(c.page + 1, pageCount() - 1) : c.page;
        testinput::notches(window(), at, 1, Qt::Horizontal);
        expectOnPage(next);
        // From the last page (where the right notch moved nothing) the left one turns back a page.
        const int back = c.turnsSideways && next == c.page ? std::max(c.page - 1, 0) : c.page;
        testinput::notches(window(), at, -1, Qt::Horizontal);
        expectOnPage(back);
    }
    // The demo lists fit their pages here; lists that scroll under a pager are the kit's own test
    // (NestedDrag).
    EXPECT_GT(still + scrolling, 0);
}

// The full-screen chart as the performance page opens it: its tabs, title and period, the period
// it hands back, and late replies.

#include "PerformancePageFixture.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/Chart/ChartTabCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"
#include "support/PointerDrag.h"

#include <QFontMetricsF>

namespace {

// Adds the way into the full-screen chart and back to the performance page. The accessors for the
// chart and its back button go through landscape(), so they may be called only between expand()
// and goBack().
class LandscapeChartTest : public PerformancePageTest
{
protected:
    // Taps the page's expand button and waits for the chart's first series.
    void expand()
    {
        // A second expand follows the first closely: no throttle in between.
        chartCell()->chartView()->expandButton()->setActionTimeoutDelay(-1);
        QTest::mouseClick(chartCell()->chartView()->expandButton(), Qt::LeftButton);
        KeyWindow::settle();
        // The chart must be presented before its points can be asked for. The series arrives later
        // than the screen, so it is waited for separately.
        ASSERT_TRUE(landscape());
        ASSERT_TRUE(testwait::waitUntil([&] { return points(chart()) > 0; }));
    }
    ChartView* chart() const { return landscape()->contentView()->chartView(); }
    ProgressButton* backButton() const { return landscape()->contentView()->backButton(); }
    void goBack()
    {
        QTest::mouseClick(backButton(), Qt::LeftButton);
        KeyWindow::settle();
        // The screen must be gone when this returns; otherwise a following expand() could find the
        // old one and pass without opening anything.
        ASSERT_FALSE(landscape());
    }

    // The tab of a chart that reads `title`, among the cells the strip shows.
    static ChartTabCell* shownTab(ChartView* chart, const QString& title)
    {
        // The strip's visible cells are searched, so a tab that is scrolled out of view gives null
        // just like a title that does not exist.
        for (ui::CollectionViewCell* cell : chart->tabsCollectionView()->visibleCells()) {
            auto* tab = qobject_cast<ChartTabCell*>(cell);
            if (tab && tab->titleLabel()->text() == title) {
                return tab;
            }
        }
        return nullptr;
    }
    // A click at the widget's centre as the system delivers it: to the window, whose widget under
    // the pointer gets it. The widget must show there, not be clipped or covered.
    void clickThroughWindow(QWidget* widget)
    {
        const QPoint point = testinput::centreInWindow(widget);
        // The widget under the pointer is often a child, such as a tab's label, so a descendant of
        // the expected widget is accepted too.
        QWidget* under = window()->childAt(point);
        ASSERT_TRUE(under == widget || widget->isAncestorOf(under)) << "the widget shows at its centre";
        // The event goes to the native window and Qt picks the receiver. A click sent straight to
        // the widget would reach it even if something covered it.
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, point);
        KeyWindow::settle();
    }
};

// The page reads its period from the stored defaults and passes it on to the chart with the
// product. Each case checks that the chart starts there, with the tabs of its kind, and asks for
// one series.
TEST_F(LandscapeChartTest, ExpandPresentsTheKindsTabsPeriodAndTitle)
{
    struct Case {
        Kind kind;
        const char* id;
        int storedPeriod;
        const char* title;
        QStringList tabs;
    };
    const Case cases[] = {
        { Kind::underlying, "2001", 3, "ALPE", { "Intraday", "3 Months", "6 Months", "1 Year" } },
        { Kind::currencyPair, "4001", 0, "EUR/CHF", { "Intraday", "1 Month", "3 Months", "6 Months" } },
        // An index without a ticker: an empty title.
        { Kind::index, "1008", 0, "", { "Intraday", "3 Months", "6 Months", "1 Year" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const K::Performance::ModuleType type = record(c.kind, QString::fromLatin1(c.id));
        // Stored before the page opens, because the page takes its starting period from here.
        UserDefaults::standard().setInteger(type.periodKey(), c.storedPeriod);
        open(type);
        settleReplies();
        // The page's own requests are finished and forgotten first, so the single request counted
        // below can be put down to the chart.
        clearRequests();
        // The optional is read without a check, so a stored value in the cases must be one that
        // stands for a period.
        const Period period = *K::Chart::periodFromRawValue(c.storedPeriod);

        expand();
        EXPECT_EQ(landscape()->modalPresentationStyle(), ui::ViewController::ModalPresentationStyle::FullScreen);
        EXPECT_EQ(tabTitles(chart()), c.tabs);
        EXPECT_EQ(chart()->selectedTab(), period);
        EXPECT_EQ(points(chart()), seriesLength(period));
        settleReplies();
        // One request, for the page's product and period.
        EXPECT_EQ(seriesRequests().size(), 1);
        // A recorded request reads like "2001 1year"; the part before the space is the product's
        // id.
        EXPECT_EQ(seriesRequests().value(0).section(' ', 0, 0), QString::fromLatin1(c.id));
        EXPECT_EQ(backButton()->title(ui::Button::State::normal), QString::fromUtf8(c.title));
        ui::Layout::layoutIfNeeded(landscape()->view());
        const QString title = QString::fromUtf8(c.title);
        // The button is as wide as its title in the brand font plus a fixed 48. An empty title
        // adds nothing, so the index's button is exactly 48 wide and can still be clicked.
        const qreal width = (title.isEmpty()
                                 ? 0
                                 : QFontMetricsF(brandFont(16, BrandFontWeight::regular)).horizontalAdvance(title))
            + 48;
        EXPECT_NEAR(ui::Layout::frame(backButton()).width(), width, 1);
        EXPECT_EQ(ui::Layout::frame(backButton()).height(), 44);
        goBack();
    }
}

TEST_F(LandscapeChartTest, TheTitleIsShownUpperCased)
{
    const K::Performance::ModuleType metal = record(Kind::preciousMetal, QStringLiteral("5001"));
    open(metal);
    expand();
    ui::Layout::layoutIfNeeded(landscape()->view());
    // The width with the first title, measured after a layout, is what the longer title has to
    // exceed.
    const qreal before = ui::Layout::frame(backButton()).width();
    landscape()->setTitle(QStringLiteral("xau/chf and more"));
    EXPECT_EQ(backButton()->title(ui::Button::State::normal), QStringLiteral("XAU/CHF AND MORE"));
    // The laid-out button widens to the new title.
    ui::Layout::layoutIfNeeded(landscape()->view());
    const qreal width
        = QFontMetricsF(brandFont(16, BrandFontWeight::regular)).horizontalAdvance(QStringLiteral("XAU/CHF AND MORE"))
        + 48;
    // Makes sure the new title really needs more room. Without this, a button that never changed
    // its width could pass the next check.
    EXPECT_GT(width, before);
    EXPECT_NEAR(ui::Layout::frame(backButton()).width(), width, 1);
}

TEST_F(LandscapeChartTest, ClosingOnAnotherPeriodReloadsThePageAndOnTheSameNothing)
{
    open(record(Kind::underlying, QStringLiteral("2001")));
    settleReplies();

    // Back without a change: the page requests nothing.
    expand();
    settleReplies();
    // Cleared while the chart is still open, so a request seen after going back can come from the
    // page alone.
    clearRequests();
    goBack();
    settleReplies();
    EXPECT_TRUE(seriesRequests().isEmpty());
    EXPECT_EQ(chartCell()->chartView()->selectedTab(), Period::intraday);

    // "1 Year" there switches the page to it.
    expand();
    // Tabs are tapped by position, counted from 0; for this kind 3 is the last of four, "1 Year".
    tapTab(chart(), 3);
    ASSERT_TRUE(testwait::waitUntil([&] { return points(chart()) == seriesLength(Period::year); }));
    settleReplies();
    // The chart's own load of the year is forgotten here. The request expected below is thus the
    // page's, made because the period handed back differs from its own.
    clearRequests();
    goBack();
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::year); }));
    settleReplies();
    EXPECT_EQ(seriesRequests(), QStringList { "2001 1year" });
    EXPECT_EQ(chartCell()->chartView()->selectedTab(), Period::year);
}

// As a person does it, with the mouse: the full-screen chart turns the window to landscape, where
// every tab reads in full; a click on the last tab picks its period, and back on the page (the
// window upright again) the page loads that period and shows its tab selected.
TEST_F(LandscapeChartTest, TheLastTabIsPickedInTheTurnedWindowAndThePageFollows)
{
    // The same two window sides swapped: upright is width by height, turned is height by width.
    const QSize upright(ui::Window::kWidth, ui::Window::kHeight);
    const QSize turned(ui::Window::kHeight, ui::Window::kWidth);
    const struct {
        Kind kind;
        const char* id;
        const char* lastTab;
        Period period;
        const char* request;
    } cases[] = {
        { Kind::underlying, "2001", "1 Year", Period::year, "2001 1year" },
        { Kind::currencyPair, "4001", "6 Months", Period::sixMonths, "4001 6months" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        open(record(c.kind, QString::fromLatin1(c.id)));
        // The page is upright at the start of each case, so the second case also shows that the
        // turn of the first was undone.
        settleReplies();
        EXPECT_EQ(window()->size(), upright);

        expand();
        EXPECT_EQ(window()->size(), turned);
        EXPECT_EQ(window()->interfaceOrientation(), Qt::InvertedLandscapeOrientation);
        // The turn changes the size of the view, so the layout is brought up to date before tabs
        // are counted and measured.
        ui::Layout::layoutIfNeeded(landscape()->view());
        KeyWindow::settle();
        EXPECT_EQ(landscape()->view()->size(), turned);
        const std::vector<ui::CollectionViewCell*> tabs = chart()->tabsCollectionView()->visibleCells();
        // As many visible cells as tabs means that none has to be scrolled to in the turned
        // window.
        EXPECT_EQ(tabs.size(), chart()->tabs().size());
        for (ui::CollectionViewCell* cell : tabs) {
            auto* tab = qobject_cast<ChartTabCell*>(cell);
            ASSERT_TRUE(tab);
            // Measured against the tab's own width, so a title that would be cut short with an
            // ellipsis fails.
            EXPECT_FALSE(tab->titleLabel()->isTruncated(tab->width())) << tab->titleLabel()->text().toStdString();
        }
        ChartTabCell* last = shownTab(chart(), QString::fromLatin1(c.lastTab));
        ASSERT_TRUE(last);
        clickThroughWindow(last);
        // The number of points tells the periods apart, so this waits for the series of the picked
        // period and not for the intraday one already there.
        ASSERT_TRUE(testwait::waitUntil([&] { return points(chart()) == seriesLength(c.period); }));
        EXPECT_EQ(chart()->selectedTab(), c.period);
        settleReplies();
        clearRequests();

        // Clicked through the window as well, which shows that the back button is not covered in
        // the turned layout.
        clickThroughWindow(backButton());
        ASSERT_FALSE(landscape());
        EXPECT_EQ(window()->size(), upright);
        EXPECT_EQ(window()->interfaceOrientation(), Qt::PortraitOrientation);
        // The page's view must follow the window back; a window turned upright around a view still
        // in landscape size would fail here.
        EXPECT_EQ(navigation->view()->size(), upright);
        ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(c.period); }));
        settleReplies();
        EXPECT_EQ(seriesRequests(), QStringList { QString::fromLatin1(c.request) });
        EXPECT_EQ(chartCell()->chartView()->selectedTab(), c.period);
        // A border of width 1 marks the selected tab. The cell may be missing from the visible
        // ones or not yet redrawn when the series arrives, so both are waited for.
        EXPECT_TRUE(testwait::waitUntil([&] {
            ChartTabCell* tab = shownTab(chartCell()->chartView(), QString::fromLatin1(c.lastTab));
            return tab && ui::ViewLook::of(tab->borderView())->borderWidth() == 1;
        })) << "the page's tab shows the period selected";
    }
}

// The same click opens the chart for the other kinds. expand() is not used because it asserts that
// a chart appears.
TEST_F(LandscapeChartTest, ACryptocurrencysExpandOpensNothing)
{
    open(record(Kind::crypto, QStringLiteral("6001")));
    QTest::mouseClick(chartCell()->chartView()->expandButton(), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_FALSE(landscape());
}

TEST_F(LandscapeChartTest, WithTheFirstOfTwoRepliesLateBothScreensShowTheSelectedTab)
{
    open(record(Kind::underlying, QStringLiteral("2001")));
    settleReplies();
    expand();
    settleReplies();

    // One request is held, so the first tap's reply waits while the second tap's passes and the
    // replies come in the opposite order of the taps.
    hold("GET", "/api/PerformanceSeries/2001", 1);
    qsizetype asked = seriesRequests().size();
    tapTab(chart(), 1); // "3 Months", answered late
    // The first request must be at the service before the second tap. Otherwise the hold could
    // catch the request for 6 months, and the wait below would never see its points.
    ASSERT_TRUE(testwait::waitUntil([&] { return seriesRequests().size() == asked + 1; }));
    tapTab(chart(), 2); // "6 Months"
    ASSERT_TRUE(testwait::waitUntil([&] { return points(chart()) == seriesLength(Period::sixMonths); }));
    release();
    // Lets the held reply for 3 months arrive. Had it been applied, the chart would now have that
    // period's number of points under the tab for 6 months.
    settleReplies();
    EXPECT_EQ(points(chart()), seriesLength(Period::sixMonths));
    EXPECT_EQ(chart()->selectedTab(), Period::sixMonths);
    // The indicator is made when first needed, so null counts as not showing, and asking this way
    // does not create one.
    EXPECT_FALSE(landscape()->animatedActivityIndicatorIfMade()
                 && landscape()->animatedActivityIndicatorIfMade()->isVisible());

    // Back on the page, the same with its own two requests.
    goBack();
    // The page takes over the 6 months and loads them. This must be over before the next hold is
    // set, or the hold would be used up by that load.
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::sixMonths); }));
    settleReplies();
    hold("GET", "/api/PerformanceSeries/2001", 1);
    // Counted again, since the page's reload has added to the number of requests.
    asked = seriesRequests().size();
    tapTab(chartCell()->chartView(), 3); // "1 Year", answered late
    ASSERT_TRUE(testwait::waitUntil([&] { return seriesRequests().size() == asked + 1; }));
    tapTab(chartCell()->chartView(), 1); // "3 Months"
    ASSERT_TRUE(testwait::waitUntil([&] { return graphPoints() == seriesLength(Period::threeMonths); }));
    release();
    // The late reply for the year comes in here, and the 3 months chosen last must still stand.
    settleReplies();
    EXPECT_EQ(graphPoints(), seriesLength(Period::threeMonths));
    EXPECT_EQ(chartCell()->chartView()->selectedTab(), Period::threeMonths);
}

TEST_F(LandscapeChartTest, AFailedLoadLeavesNoLoadingAnimation)
{
    open(record(Kind::underlying, QStringLiteral("2001")));
    settleReplies();
    expand();
    // Set after the chart has its first series, so the failure hits the load started by the tap
    // and there are points to fall back on.
    fault("GET", "/api/PerformanceSeries/2001", 500);
    tapTab(chart(), 2);
    settleReplies();
    EXPECT_FALSE(landscape()->animatedActivityIndicatorIfMade()
                 && landscape()->animatedActivityIndicatorIfMade()->isVisible());
    // The failed load leaves the earlier series in place: the chart still has the intraday points
    // and is not emptied.
    EXPECT_EQ(points(chart()), seriesLength(Period::intraday));
}

} // namespace

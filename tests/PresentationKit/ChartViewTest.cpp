// The chart view on real widgets offscreen: its period tabs, the placeholder, both variants and
// the expand button.
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/ReusableViews/Chart/ChartTabCell.h"
#include "Library/UI/ReusableViews/Chart/ChartViewDelegate.h"
#include "Library/UI/ReusableViews/Chart/ChartXAxisRenderer.h"
#include "Library/UI/ReusableViews/Chart/LineChartData.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"
#include "support/Waits.h"

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <iterator>

namespace {

using K::Chart::Period;
using ui::Layout;

// Records what the chart view tells it, with the view's selectedTab() at the time.
class RecordingDelegate : public ChartViewDelegate
{
public:
    explicit RecordingDelegate(const ChartView& view)
        : view_(view)
    {
    }
    void didSelectPeriod(Period period) override
    {
        periods.push_back(period);
        selectedDuringCall.push_back(view_.selectedTab());
    }
    void didTapExpand() override { ++expandTaps; }

    std::vector<Period> periods;
    std::vector<Period> selectedDuringCall;
    int expandTaps = 0;

private:
    const ChartView& view_;
};

void showLaidOut(QWidget& view, QSize size)
{
    view.resize(size);
    view.show();
    Layout::layoutIfNeeded(&view);
    testwait::drainPostedEvents();
}

ChartTabCell* tab(const ChartView& view, int index)
{
    return qobject_cast<ChartTabCell*>(view.tabsCollectionView()->cellForItem({ 0, index }));
}

qreal borderWidth(ChartTabCell* cell)
{
    return ui::ViewLook::of(cell->borderView())->borderWidth();
}

void tapTab(const ChartView& view, int index)
{
    const QRectF frame = view.tabsCollectionView()->frameForItem({ 0, index });
    QTest::mouseClick(view.tabsCollectionView()->viewport(), Qt::LeftButton, {}, frame.center().toPoint());
}

int stackIndex(const QWidget& parent, const QWidget* child)
{
    return int(parent.children().indexOf(const_cast<QWidget*>(child)));
}

LineChartData series(int points)
{
    LineChartData data;
    for (int i = 0; i < points; ++i) {
        data.entries.emplace_back(1797154200.0 + i * 300.0, 100.0 + i);
    }
    data.drawFilled = true;
    return data;
}

TEST(ChartView, TappingTheSelectedPeriodDoesNothing)
{
    ChartView view(ChartView::ViewType::details);
    RecordingDelegate delegate(view);
    view.setDelegate(&delegate);
    showLaidOut(view, QSize(375, 196));
    ASSERT_TRUE(tab(view, 0));

    tapTab(view, 0);
    testwait::drainPostedEvents();
    EXPECT_TRUE(delegate.periods.empty());
    EXPECT_EQ(view.selectedTab(), Period::intraday);
    EXPECT_EQ(view.timeAxisDateFormatter(), &DateFormatters::shared().hourMinute);
    EXPECT_EQ(borderWidth(tab(view, 0)), 1);
}

TEST(ChartView, AnotherTabTellsTheDelegateWithTheOldPeriodThenShowsItsBorder)
{
    ChartView view(ChartView::ViewType::details);
    RecordingDelegate delegate(view);
    view.setDelegate(&delegate);
    showLaidOut(view, QSize(375, 196));

    tapTab(view, 2);
    EXPECT_EQ(delegate.periods, std::vector<Period> { Period::twoMonths });
    EXPECT_EQ(delegate.selectedDuringCall, std::vector<Period> { Period::intraday });
    EXPECT_EQ(view.selectedTab(), Period::twoMonths);
    EXPECT_EQ(view.timeAxisDateFormatter(), &DateFormatters::shared().monthDay);
    EXPECT_EQ(view.chartXAxisRenderer()->formatter(), &DateFormatters::shared().monthDay);

    ASSERT_TRUE(testwait::waitUntil([&] { return tab(view, 2) && borderWidth(tab(view, 2)) == 1; }));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(borderWidth(tab(view, i)), i == 2 ? 1 : 0) << i;
        EXPECT_EQ(tab(view, i)->titleLabel()->text(), K::Chart::tabTitle(view.tabs()[std::size_t(i)]));
    }

    // Back to intraday: one more call, and the hour format again.
    tapTab(view, 0);
    EXPECT_EQ(delegate.periods, (std::vector<Period> { Period::twoMonths, Period::intraday }));
    EXPECT_EQ(view.timeAxisDateFormatter(), &DateFormatters::shared().hourMinute);
}

TEST(ChartView, TimeLabelsAreHoursForIntradayAndMonthDaysForEveryOtherPeriod)
{
    const DateFormatters& formatters = DateFormatters::shared();
    const std::pair<Period, const DateFormatter*> cases[] = {
        { Period::oneMonth, &formatters.monthDay },   { Period::intraday, &formatters.hourMinute },
        { Period::twoMonths, &formatters.monthDay },  { Period::threeMonths, &formatters.monthDay },
        { Period::sixMonths, &formatters.monthDay },  { Period::year, &formatters.monthDay },
        { Period::intraday, &formatters.hourMinute },
    };
    ChartView view(ChartView::ViewType::details);
    view.update(series(3), 3600, 2);
    for (const auto& [period, formatter] : cases) {
        view.selectTab(period);
        view.setSelectedTab(period);
        EXPECT_EQ(view.timeAxisDateFormatter(), formatter) << K::Chart::rawValue(period);
        EXPECT_EQ(view.chartXAxisRenderer()->formatter(), formatter) << K::Chart::rawValue(period);
    }
}

TEST(ChartView, PlaceholderAndChartTradePlacesOnEmptyAndNonEmptySeries)
{
    ChartView view(ChartView::ViewType::details);
    showLaidOut(view, QSize(375, 196));
    EXPECT_GT(stackIndex(view, view.chartView()), stackIndex(view, view.placeholderLabel()));
    EXPECT_EQ(view.placeholderLabel()->text(), QStringLiteral("No data"));

    view.update(series(0), 3600, 2);
    EXPECT_TRUE(view.emptyData());
    EXPECT_GT(stackIndex(view, view.placeholderLabel()), stackIndex(view, view.chartView()));
    ASSERT_EQ(view.chartView()->graphCount(), 1);
    EXPECT_EQ(view.chartView()->graph(0)->dataCount(), 0);
    // Even an empty series puts the time labels at the renderer's positions: every 3600 s from
    // the start of the range in view.
    view.chartView()->xAxis->setRange(1797154200.0, 1797154200.0 + 7200);
    view.chartView()->replot();
    EXPECT_EQ(view.chartView()->xAxis->tickVector(), QVector<double>({ 1797154200.0, 1797157800.0, 1797161400.0 }));

    view.update(series(5), 900, 1);
    EXPECT_FALSE(view.emptyData());
    EXPECT_GT(stackIndex(view, view.chartView()), stackIndex(view, view.placeholderLabel()));
    EXPECT_GT(stackIndex(view, view.chartView()), stackIndex(view, view.tabsCollectionView()));
    EXPECT_EQ(view.chartView()->graph(0)->dataCount(), 5);
    EXPECT_EQ(view.chartXAxisRenderer()->interval(), 900);
    EXPECT_NE(view.chartView()->graph(0)->brush().style(), Qt::NoBrush);
    // The time labels stand at the renderer's positions (every 900 s from the first point, not
    // the plotting library's round steps), the values with one decimal.
    view.chartView()->replot();
    EXPECT_EQ(view.chartView()->xAxis->tickVector(), QVector<double>({ 1797154200.0, 1797155100.0 }));
    for (const QString& label : view.chartView()->yAxis->tickVectorLabels()) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(label).hasMatch()) << label.toStdString();
    }
}

struct VariantCase {
    const char* name;
    ChartView::ViewType type;
    QRectF strip;
    qreal tabWidth;
    qreal tabFont;
    qreal axisFont;
    bool expandShown;
};

class ChartViewVariants : public ::testing::TestWithParam<VariantCase>
{
};

TEST_P(ChartViewVariants, PlaceTheTabsAndTheExpandButton)
{
    const VariantCase& c = GetParam();
    ChartView view(c.type);
    showLaidOut(view, QSize(600, 300));

    EXPECT_EQ(Layout::frame(view.tabsCollectionView()), c.strip);
    ASSERT_TRUE(tab(view, 5));
    EXPECT_DOUBLE_EQ(view.tabsCollectionView()->frameForItem({ 0, 5 }).width(), c.tabWidth);
    EXPECT_EQ(tab(view, 0)->titleLabel()->font(), brandFont(c.tabFont, BrandFontWeight::regular));
    EXPECT_EQ(view.chartView()->xAxis->tickLabelFont(), brandFont(c.axisFont, BrandFontWeight::light));
    EXPECT_EQ(view.chartView()->yAxis->tickLabelFont(), brandFont(c.axisFont, BrandFontWeight::light));
    // The chart: 20 in from the left, 4 from the right, 24 above the bottom, 2 up into the strip.
    EXPECT_EQ(Layout::frame(view.chartView()), QRectF(20, 42, 576, 234));
    EXPECT_EQ(Layout::frame(view.placeholderLabel()), QRectF(20, 44, 576, 232));

    EXPECT_EQ(view.expandButton()->isVisible(), c.expandShown);
    // In the chart's coordinates: 12 above its top, 8 in from the chart view's right.
    EXPECT_EQ(Layout::frame(view.expandButton()), QRectF(528, -12, 44, 44));
}

INSTANTIATE_TEST_SUITE_P(
    Types, ChartViewVariants,
    ::testing::Values(VariantCase { "Details", ChartView::ViewType::details, QRectF(0, 0, 600, 44), 100, 14, 10, true },
                      VariantCase { "FullScreenLandscape", ChartView::ViewType::fullScreenLandscapeOnly,
                                    QRectF(300, 0, 300, 44), 50, 16, 16, false }),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ChartView, ExpandTapReachesTheDelegate)
{
    ChartView view(ChartView::ViewType::details);
    RecordingDelegate delegate(view);
    view.setDelegate(&delegate);
    showLaidOut(view, QSize(375, 196));

    // Its lower part, the part that shows below the chart's top.
    QTest::mouseClick(view.expandButton(), Qt::LeftButton, {}, QPoint(22, 28));
    EXPECT_EQ(delegate.expandTaps, 1);
    EXPECT_TRUE(delegate.periods.empty());
}

TEST(ChartView, FourTabsSetBeforeTheFirstLayoutShareTheWidthInWholePoints)
{
    ChartView view(ChartView::ViewType::details);
    view.setTabs({ Period::intraday, Period::oneMonth, Period::sixMonths, Period::year });
    view.tabsCollectionView()->reloadData();
    showLaidOut(view, QSize(375, 196));

    EXPECT_EQ(view.tabsCollectionView()->numberOfItems(0), 4);
    const qreal lefts[] = { 0, 94, 188, 281, 375 };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view.tabsCollectionView()->frameForItem({ 0, i }), QRectF(lefts[i], 0, lefts[i + 1] - lefts[i], 44))
            << i;
    }
    EXPECT_EQ(tab(view, 2)->titleLabel()->text(), QStringLiteral("6 Months"));
}

// Whatever the view's width (the full-screen chart in either orientation of the window, odd
// widths whose half is no whole point) and the number of tabs, the tabs lie side by side on one
// line from the strip's left edge to its right edge, each a whole number of points wide, and
// every tab's cell shows inside the strip.
TEST(ChartView, TheTabsTileTheirStripAtAnyWidthAndCount)
{
    const int widths[] = { 375, 812, 374, 377, 343, 811, 600, 375 };
    for (const ChartView::ViewType type :
         { ChartView::ViewType::details, ChartView::ViewType::fullScreenLandscapeOnly }) {
        for (std::size_t count = 1; count <= std::size(K::Chart::allPeriods); ++count) {
            ChartView view(type);
            view.setTabs(
                std::vector<Period>(std::begin(K::Chart::allPeriods), std::begin(K::Chart::allPeriods) + count));
            view.tabsCollectionView()->reloadData();
            // One view through every width: it is laid out again as the window turns.
            for (const int width : widths) {
                SCOPED_TRACE(testing::Message() << "type " << int(type) << ", " << count << " tabs, width " << width);
                showLaidOut(view, QSize(width, 300));
                ui::CollectionView* strip = view.tabsCollectionView();
                const qreal stripWidth = strip->viewport()->width();
                EXPECT_EQ(strip->geometry().right() + 1, width) << "the strip ends at the right edge";
                EXPECT_NEAR(stripWidth, type == ChartView::ViewType::details ? width : width / 2.0, 0.5);
                qreal left = 0;
                for (int i = 0; i < int(count); ++i) {
                    const QRectF frame = strip->frameForItem({ 0, i });
                    EXPECT_EQ(frame.left(), left) << i;
                    EXPECT_EQ(frame.top(), 0) << i;
                    EXPECT_EQ(frame.width(), std::round(frame.width())) << i;
                    EXPECT_GE(frame.width(), std::floor(stripWidth / qreal(count))) << i;
                    EXPECT_LE(frame.width(), std::ceil(stripWidth / qreal(count))) << i;
                    ChartTabCell* cell = tab(view, i);
                    ASSERT_TRUE(cell) << i;
                    EXPECT_TRUE(strip->viewport()->rect().contains(cell->geometry())) << i;
                    left = frame.right();
                }
                EXPECT_EQ(left, stripWidth);
                EXPECT_EQ(strip->contentSize(), QSizeF(stripWidth, ChartView::kTabsHeight)) << "one line";
            }
        }
    }
}

TEST(ChartView, ForgetsADelegateThatIsGone)
{
    // A delegate that is also a QObject (as a cell is) is held weakly.
    class ObjectDelegate : public QObject, public RecordingDelegate
    {
    public:
        using RecordingDelegate::RecordingDelegate;
    };
    ChartView view(ChartView::ViewType::details);
    auto delegate = std::make_unique<ObjectDelegate>(view);
    view.setDelegate(delegate.get());
    EXPECT_EQ(view.delegate(), delegate.get());
    delegate.reset();
    EXPECT_EQ(view.delegate(), nullptr);
    view.selectTab(Period::year); // must not reach the deleted delegate
    EXPECT_EQ(view.selectedTab(), Period::intraday);
}

} // namespace

namespace {

// On a phone-wide detail page every period tab reads in full, and the box of the tab selected at
// first ("Intraday") holds its whole title (measured with the application's typeface through the
// real layout).
TEST(ChartView, EveryPeriodTitleFitsItsTabOnAPhoneWidePage)
{
    ChartView view(ChartView::ViewType::details);
    showLaidOut(view, QSize(375, 300));
    for (int index = 0; index < 6; ++index) {
        ChartTabCell* cell = tab(view, index);
        ASSERT_TRUE(cell);
        SCOPED_TRACE(cell->titleLabel()->text().toStdString());
        const qreal tabWidth = view.tabsCollectionView()->frameForItem({ 0, index }).width();
        EXPECT_FALSE(cell->titleLabel()->isTruncated(tabWidth));
    }
    ChartTabCell* selected = tab(view, 0);
    ASSERT_EQ(selected->titleLabel()->text(), QStringLiteral("Intraday"));
    ASSERT_GT(borderWidth(selected), 0);
    const qreal textWidth
        = QFontMetricsF(selected->titleLabel()->font()).horizontalAdvance(selected->titleLabel()->text());
    EXPECT_LT(textWidth, Layout::frame(selected->borderView()).width());
}

} // namespace

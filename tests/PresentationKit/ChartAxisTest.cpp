// The chart's axis texts and time-label positions: the renderer's positions for a range, the
// ticks QCustomPlot draws from them through the chart library's ticker, and the value and time
// label texts.
#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/ReusableViews/Chart/ChartXAxisRenderer.h"
#include "Library/UI/ReusableViews/Chart/ValueFormatter.h"
#include "Platform/Plot/PlotAxisTicker.h"

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

// One axis range with the positions the renderer returns and those left after drawing. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PositionCase {
    const char* name;
    double min;
    double max;
    // In the same unit as min and max, which is seconds on the time axis.
    qint64 interval;
    std::vector<double> positions; // as computed
    std::vector<double> drawn;     // as the axis keeps them
};

class ChartXAxisRendererPositions : public ::testing::TestWithParam<PositionCase>
{
};

std::vector<double> toVector(const QVector<double>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

// The time axis's ticker as the chart view installs it after its first series.
QSharedPointer<PlotAxisTicker> timeTicker(const QSharedPointer<ChartXAxisRenderer>& renderer)
{
    // Both callbacks hold the shared pointer, so the renderer lives as long as the ticker. The
    // first turns a position into its label, the second supplies the positions for the visible
    // range.
    return QSharedPointer<PlotAxisTicker>::create(
        [renderer](double position) { return renderer->text(position); },
        [renderer](double lower, double upper) { return renderer->computeAxisValues(lower, upper); });
}

TEST_P(ChartXAxisRendererPositions, ComputesAndDrawsThePositions)
{
    const PositionCase& c = GetParam();
    ChartXAxisRenderer renderer;
    renderer.setInterval(c.interval);
    // Exact comparison of doubles works here because the positions are whole numbers that a double
    // holds exactly.
    EXPECT_EQ(toVector(renderer.computeAxisValues(c.min, c.max)), c.positions);

    if (c.min == c.max) {
        return; // QCustomPlot refuses a range of no width
    }
    QCustomPlot plot;
    plot.resize(300, 200);
    // The formatter is passed by address, so it has to outlive the renderer; the shared one does.
    auto shared = QSharedPointer<ChartXAxisRenderer>::create(&DateFormatters::shared().hourMinute);
    shared->setInterval(c.interval);
    plot.xAxis->setTicker(timeTicker(shared));
    plot.xAxis->setRange(c.min, c.max);
    // QCustomPlot fills its tick and label vectors during a replot, so they can be read only after
    // it.
    plot.replot();
    EXPECT_EQ(toVector(plot.xAxis->tickVector()), c.drawn);
    EXPECT_EQ(plot.xAxis->tickVectorLabels().size(), qsizetype(c.drawn.size()));
}

// Positions step from min by the interval and go one step past max, even when a step lands on max;
// the axis then drops what lies beyond. From 1000 to 9000 by 3600 that is 1000, 4600, 8200 and
// 11800, with 11800 not drawn. A list of only two is replaced by the range's ends: 0 to 10 would
// give 0 and 3600 but gives 0 and 10. An interval of zero or less, or one that would need 1e12
// steps, also gives just the ends.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartXAxisRendererPositions,
    ::testing::Values(
        PositionCase { "EqualEndsHaveNone", 5000, 5000, 3600, {}, {} },
        PositionCase { "ListEndsAboveMax", 0, 10000, 3600, { 0, 3600, 7200, 10800 }, { 0, 3600, 7200 } },
        PositionCase { "EndingExactlyOnMaxGoesOneFurther", 0, 7200, 3600, { 0, 3600, 7200, 10800 }, { 0, 3600, 7200 } },
        PositionCase { "NotRoundedToWholeHours", 1000, 9000, 3600, { 1000, 4600, 8200, 11800 }, { 1000, 4600, 8200 } },
        PositionCase { "TwoPositionsBecomeTheEnds", 0, 10, 3600, { 0, 10 }, { 0, 10 } },
        PositionCase { "ThreePositionsStay", 0, 3600, 3600, { 0, 3600, 7200 }, { 0, 3600 } },
        PositionCase { "ZeroIntervalGivesTheEnds", 0, 10000, 0, { 0, 10000 }, { 0, 10000 } },
        PositionCase { "NegativeIntervalGivesTheEnds", 0, 10000, -3600, { 0, 10000 }, { 0, 10000 } },
        PositionCase { "AbsurdlyManyIntervalsGiveTheEnds", 0, 1e12, 1, { 0, 1e12 }, { 0, 1e12 } }),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ChartXAxisRenderer, RangeThatIsNotFiniteHasNoPositions)
{
    const ChartXAxisRenderer renderer;
    const double infinity = std::numeric_limits<double>::infinity();
    // One infinite end is enough for an empty list, unlike an unusable interval, which still gives
    // the two ends.
    EXPECT_TRUE(renderer.computeAxisValues(0, infinity).isEmpty());
    EXPECT_TRUE(renderer.computeAxisValues(-infinity, 0).isEmpty());
    // The interval an untouched renderer starts with.
    EXPECT_EQ(renderer.interval(), 3600);
}

TEST(ValueFormatter, RoundsHalvesAwayFromZeroBeforeWritingTheDecimals)
{
    // A double holds 0.125 and 2.5 exactly, so these are true halves: rounding to even would give
    // 0.12 and 2 where 0.13 and 3 are expected. A negative precision acts like 0, so 7.5 at -1
    // gives 8 and 7.25 at -3 gives 7.
    const std::tuple<double, int, const char*> cases[] = {
        { 0.125, 2, "0.13" },
        { -0.125, 2, "-0.13" },
        { 2.5, 0, "3" },
        { -2.5, 0, "-3" },
        { 12.0, 0, "12" },
        { 0.0, 2, "0.00" },
        { 1234.5678, 3, "1234.568" },
        { 1234567.5, 1, "1234567.5" },
        { 7.5, -1, "8" },
        { 7.25, -3, "7" },
    };
    for (const auto& [value, precision, text] : cases) {
        EXPECT_EQ(ValueFormatter(precision).text(value).toStdString(), text) << value << " at " << precision;
    }
}

TEST(ValueFormatter, WritesTheValueAxisLabelsOfAPlot)
{
    QCustomPlot plot;
    plot.resize(300, 200);
    // Only the text callback is given, and it carries its own copy of the formatter.
    plot.yAxis->setTicker(QSharedPointer<PlotAxisTicker>::create(
        [formatter = ValueFormatter(2)](double value) { return formatter.text(value); }));
    plot.yAxis->setRange(0, 1);
    plot.replot();
    const QVector<double> ticks = plot.yAxis->tickVector();
    const QVector<QString> labels = plot.yAxis->tickVectorLabels();
    // Without a minimum number of ticks, the loop below could pass without comparing a label.
    ASSERT_GE(ticks.size(), 3);
    ASSERT_EQ(labels.size(), ticks.size());
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(labels[i], QString::number(ticks[i], 'f', 2));
    }
}

TEST(TimeAxisFormatter, WritesHoursForIntradayAndMonthDaysOtherwise)
{
    // 13 December 2026, 09:30 UTC, and a day and a half later; the texts are in the device's zone.
    const double times[] = { 1797154200, 1797283800 };
    // Pairs each formatter with the Qt format string that must produce the same text.
    const std::pair<const DateFormatter*, QString> cases[] = {
        { &DateFormatters::shared().hourMinute, QStringLiteral("HH:mm") },
        { &DateFormatters::shared().monthDay, QStringLiteral("MMM d") },
    };
    for (const auto& [formatter, format] : cases) {
        QCustomPlot plot;
        plot.resize(300, 200);
        auto renderer = QSharedPointer<ChartXAxisRenderer>::create(formatter);
        renderer->setInterval(3 * 3600);
        plot.xAxis->setTicker(timeTicker(renderer));
        plot.xAxis->setRange(times[0], times[1]);
        plot.replot();
        const QVector<double> ticks = plot.xAxis->tickVector();
        const QVector<QString> labels = plot.xAxis->tickVectorLabels();
        // The range is 129600 seconds, or 12 steps of 10800. The renderer also computes a position
        // one step past the end, but the axis does not draw it, hence 13 and not 14.
        ASSERT_EQ(ticks.size(), 13); // every 3 hours over 36, both ends included
        ASSERT_EQ(labels.size(), ticks.size());
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            // This conversion gives local time, as the labels do, so the comparison holds in
            // whatever zone the test runs.
            const QDateTime date = QDateTime::fromSecsSinceEpoch(qint64(ticks[i]));
            EXPECT_EQ(labels[i], date.toString(format)) << format.toStdString();
        }
    }
}

} // namespace

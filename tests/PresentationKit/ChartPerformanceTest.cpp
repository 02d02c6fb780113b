// A performance series loaded from the local service, drawn by the chart view.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Models/Markets/ChartSeriesReduction.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/UI/ReusableViews/Chart/ChartXAxisRenderer.h"
#include "Library/UI/ReusableViews/Chart/LineChartData.h"
#include "Library/UI/ReusableViews/Chart/PerformanceChartData.h"
#include "Platform/Widgets/Layout.h"
#include "support/Waits.h"

#include <qcustomplot.h>

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace {

class ChartPerformanceTest : public SubscriberServiceTest
{
};

TEST_F(ChartPerformanceTest, IntradaySeriesIsDrawnWithItsIntervalAndPrecision)
{
    PerformanceContentServiceImpl performance(std::make_shared<PerformanceTransportService>(), mapper());
    const StreamEvent<ChartDataDomainModel> loaded = awaitEvent(
        performance.loadPerformance(QStringLiteral("2001"), K::Chart::Period::intraday));
    ASSERT_TRUE(loaded.value) << (loaded.error ? loaded.error->localizedDescription().toStdString() : "nothing");
    const ChartDataDomainModel& model = *loaded.value;
    ASSERT_GT(model.data.size(), 2u);
    ASSERT_EQ(model.interval, 3600);

    LineChartData series;
    for (const ChartItemDomainModel& point : model.data) {
        series.entries.emplace_back(double(point.date), point.value);
    }
    series.drawFilled = true;

    ChartView view(ChartView::ViewType::details);
    view.resize(375, 196);
    view.show();
    ui::Layout::layoutIfNeeded(&view);
    testwait::drainPostedEvents();
    view.update(series, model.interval, int(model.precision));

    QCustomPlot* chart = view.chartView();
    ASSERT_EQ(chart->graphCount(), 1);
    QCPGraph* graph = chart->graph(0);
    ASSERT_EQ(graph->dataCount(), int(model.data.size()));
    for (int i = 0; i < graph->dataCount(); ++i) {
        EXPECT_EQ(graph->data()->at(i)->key, double(model.data[std::size_t(i)].date)) << i;
        EXPECT_EQ(graph->data()->at(i)->value, model.data[std::size_t(i)].value) << i;
    }
    EXPECT_FALSE(view.emptyData());

    // Time labels an hour apart from the first point on, as hours and minutes.
    const QVector<double> ticks = chart->xAxis->tickVector();
    const QVector<QString> timeLabels = chart->xAxis->tickVectorLabels();
    ASSERT_GE(ticks.size(), 3);
    ASSERT_EQ(timeLabels.size(), ticks.size());
    EXPECT_EQ(ticks.first(), double(model.data.front().date));
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(ticks[i] - ticks[i - 1], 3600);
        }
        EXPECT_LE(ticks[i], chart->xAxis->range().upper);
        EXPECT_EQ(timeLabels[i], QDateTime::fromSecsSinceEpoch(qint64(ticks[i])).toString(QStringLiteral("HH:mm")));
    }

    // Value labels with the series' decimals.
    const QRegularExpression decimals(model.precision > 0 ? QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(model.precision)
                                                          : QStringLiteral("^-?\\d+$"));
    const QVector<QString> valueLabels = chart->yAxis->tickVectorLabels();
    ASSERT_FALSE(valueLabels.isEmpty());
    for (const QString& label : valueLabels) {
        EXPECT_TRUE(decimals.match(label).hasMatch()) << label.toStdString();
    }
}

// A series of a million points (about 30 MB of JSON) reaches the chart as the few thousand points
// it can draw, read and reduced on the decoding thread, its time and value ranges whole.
TEST_F(ChartPerformanceTest, AMillionPointSeriesReachesTheChartReduced)
{
    constexpr int kPoints = 1'000'000;
    ASSERT_EQ(service_->control("POST", "/_control/series", { { "points", kPoints } }).status, 200);
    PerformanceContentServiceImpl performance(std::make_shared<PerformanceTransportService>(), mapper());
    // The guard only bounds a hang: with the sanitizers the 30 MB take about 15 s on an idle
    // machine and several times that beside the rest of the suite.
    constexpr int kHangGuardMilliseconds = 300'000;
    const StreamEvent<ChartDataDomainModel> loaded = awaitEvent(
        performance.loadPerformance(QStringLiteral("2001"), K::Chart::Period::year), kHangGuardMilliseconds);
    ASSERT_TRUE(loaded.value) << (loaded.error ? loaded.error->localizedDescription().toStdString() : "nothing");
    const std::vector<ChartItemDomainModel>& points = loaded.value->data;
    EXPECT_GT(points.size(), ChartSeriesReduction::kColumns);
    EXPECT_LE(points.size(), ChartSeriesReduction::kColumns * ChartSeriesReduction::kPointsPerColumn);
    // A minute apart; the spikes at a third and two thirds are the extremes.
    EXPECT_EQ(points.back().date - points.front().date, quint64(kPoints - 1) * 60);
    EXPECT_TRUE(
        std::is_sorted(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.date < b.date; }));
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(),
                                                       [](const auto& a, const auto& b) { return a.value < b.value; });
    EXPECT_EQ(lowest->value, 50);
    EXPECT_EQ(highest->value, 200);
    EXPECT_EQ(highest->date - points.front().date, quint64(kPoints / 3) * 60);

    ChartView view(ChartView::ViewType::details);
    view.resize(375, 196);
    view.show();
    ui::Layout::layoutIfNeeded(&view);
    testwait::drainPostedEvents();
    view.update(performanceChartData(*loaded.value), loaded.value->interval, int(loaded.value->precision));
    QCustomPlot* chart = view.chartView();
    ASSERT_EQ(chart->graphCount(), 1);
    EXPECT_EQ(chart->graph(0)->dataCount(), int(points.size()));
    EXPECT_EQ(chart->xAxis->range(), QCPRange(double(points.front().date), double(points.back().date)));
    EXPECT_EQ(chart->yAxis->range(), QCPRange(50, 200));
}

} // namespace

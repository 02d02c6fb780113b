// A long series reduced to what a chart draws: per column of time, the same ends and the same
// lowest and highest point as the whole series, in the series' order.
#include "Library/BusinessLogic/Models/Markets/ChartSeriesReduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Points = std::vector<ChartItemDomainModel>;

// A random walk at random times (neither sorted nor evenly spaced), with a few spikes.
Points walk(std::size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<quint64> time(1'700'000'000, 1'700'000'000 + 30 * 86400);
    std::normal_distribution<double> step(0, 0.5);
    Points points;
    double value = 100;
    for (std::size_t i = 0; i < count; ++i) {
        value += step(rng);
        points.push_back({ time(rng), i % 9973 == 0 ? value * 3 : value });
    }
    return points;
}

struct Extent {
    quint64 earliest = ~quint64(0);
    quint64 latest = 0;
    double lowest = INFINITY;
    double highest = -INFINITY;
    bool operator==(const Extent&) const = default;
};

// Each column's ends in time and its lowest and highest value, for columns over [start, end].
std::vector<Extent> extents(const Points& points, std::size_t columns, quint64 start, quint64 end)
{
    std::vector<Extent> result(columns);
    for (const ChartItemDomainModel& point : points) {
        const double at = (double(point.date) - double(start)) / (double(end) - double(start)) * double(columns);
        Extent& e = result[std::min(columns - 1, std::size_t(at))];
        e = { std::min(e.earliest, point.date), std::max(e.latest, point.date), std::min(e.lowest, point.value),
              std::max(e.highest, point.value) };
    }
    return result;
}

TEST(ChartSeriesReductionTest, ALongSeriesKeepsEachColumnsEndsAndExtremesInItsOrder)
{
    for (const std::size_t columns :
         { std::size_t(1), std::size_t(7), std::size_t(300), ChartSeriesReduction::kColumns }) {
        SCOPED_TRACE(columns);
        const Points all = walk(200'000, unsigned(columns));
        Points kept = all;
        ChartSeriesReduction::reduce(kept, columns);

        EXPECT_LE(kept.size(), columns * ChartSeriesReduction::kPointsPerColumn);
        const auto [first, last] = std::minmax_element(all.begin(), all.end(),
                                                       [](const auto& a, const auto& b) { return a.date < b.date; });
        EXPECT_EQ(extents(kept, columns, first->date, last->date), extents(all, columns, first->date, last->date));
        // A subsequence of the series: every kept point is found after the one before it.
        auto from = all.begin();
        for (const ChartItemDomainModel& point : kept) {
            from = std::find(from, all.end(), point);
            ASSERT_NE(from, all.end());
            ++from;
        }
    }
}

TEST(ChartSeriesReductionTest, ShortAndFlatSeries)
{
    // Up to four points per column, the series stays whole.
    const Points short_ = walk(4 * 50, 1);
    Points kept = short_;
    ChartSeriesReduction::reduce(kept, 50);
    EXPECT_EQ(kept, short_);

    // All at one time: one column, its earliest (the first), lowest and highest point.
    Points flat;
    for (int i = 0; i < 1000; ++i) {
        flat.push_back({ 5, double((i * 37) % 1000) });
    }
    ChartSeriesReduction::reduce(flat, 10);
    EXPECT_EQ(flat, (Points { { 5, 0 }, { 5, 999 } }));

    Points none;
    ChartSeriesReduction::reduce(none);
    EXPECT_TRUE(none.empty());
}

} // namespace

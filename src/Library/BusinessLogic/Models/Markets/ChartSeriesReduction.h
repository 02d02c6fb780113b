#pragma once

#include "ChartItemDomainModel.h"

#include <cstddef>
#include <vector>

// What a chart keeps of a long series: no more points than it can draw, so that its memory follows
// the chart's width and not the length of the reply.
//
// The span from the lowest to the highest time is cut into `columns` columns of equal width, and
// each column keeps four of its points: the earliest and the latest (a tie: the first of them in
// the series' order), the lowest and the highest value. A line drawn through what is kept in time
// order has, within each column, the same lowest and highest point and the same ends as the line
// through all points, and the chart's axes fit the same ranges. The kept points stay in the
// series' order. A series of at most four points per column is kept whole.
class ChartSeriesReduction
{
public:
    ChartSeriesReduction() = delete;

    // More columns than any chart of the 375-point window has device pixels across, up to a
    // scale of 5: at most 8,192 points (128 KiB) per chart.
    static constexpr std::size_t kColumns = 2048;
    static constexpr std::size_t kPointsPerColumn = 4;

    static void reduce(std::vector<ChartItemDomainModel>& points, std::size_t columns = kColumns);
};

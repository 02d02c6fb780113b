/*
 * Thins a long point series in place. One scan finds the time range, a second puts each point in a
 * time column and notes the indices of that column's extremes, and the collected indices are then
 * sorted, freed of duplicates and copied out.
 */
#include "ChartSeriesReduction.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The places of the kept points of one column.
struct Column {
    std::size_t earliest = kNone;
    std::size_t latest = kNone;
    std::size_t lowest = kNone;
    std::size_t highest = kNone;
};

// The time as the chart places it.
double timeOf(const ChartItemDomainModel& point)
{
    return double(point.date);
}

} // namespace

void ChartSeriesReduction::reduce(std::vector<ChartItemDomainModel>& points, std::size_t columns)
{
    // With zero columns, `kept` would be empty and `columns - 1` would wrap round.
    columns = std::max<std::size_t>(columns, 1);
    // An empty series also leaves here, so `first` and `last` can be dereferenced below.
    if (points.size() <= columns * kPointsPerColumn) {
        return;
    }
    const auto [first, last] = std::minmax_element(points.begin(), points.end(),
                                                   [](const auto& a, const auto& b) { return a.date < b.date; });
    const double start = timeOf(*first);
    const double span = timeOf(*last) - start;

    std::vector<Column> kept(columns);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartItemDomainModel& point = points[i];
        // For times 100 to 200 and 4 columns, time 130 gives 1.2, so column 1; time 200 gives 4,
        // which the min below brings back to column 3. When all times are equal, the zero span is
        // not divided by and every point falls in column 0.
        const double at = span > 0 ? (timeOf(point) - start) / span * double(columns) : 0;
        Column& column = kept[std::min(columns - 1, std::size_t(at))];
        if (column.earliest == kNone) {
            column = { i, i, i, i };
            continue;
        }
        if (timeOf(point) < timeOf(points[column.earliest])) {
            column.earliest = i;
        }
        if (timeOf(point) > timeOf(points[column.latest])) {
            column.latest = i;
        }
        // Strict, so the first of equal values stays.
        if (point.value < points[column.lowest].value) {
            column.lowest = i;
        }
        if (point.value > points[column.highest].value) {
            column.highest = i;
        }
    }

    std::vector<std::size_t> places;
    places.reserve(columns * kPointsPerColumn);
    for (const Column& column : kept) {
        if (column.earliest != kNone) {
            places.insert(places.end(), { column.earliest, column.latest, column.lowest, column.highest });
        }
    }
    std::sort(places.begin(), places.end());
    // A column's lone point fills all four roles but must be kept once; unique drops only
    // neighbours, hence the sort first.
    places.erase(std::unique(places.begin(), places.end()), places.end());

    std::vector<ChartItemDomainModel> reduced;
    reduced.reserve(places.size());
    for (const std::size_t place : places) {
        reduced.push_back(points[place]);
    }
    points = std::move(reduced);
}

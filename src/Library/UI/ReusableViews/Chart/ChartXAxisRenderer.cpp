#include "Library/UI/ReusableViews/Chart/ChartXAxisRenderer.h"

#include <cmath>

namespace {
// More positions than an axis can ever show: a series whose times span more intervals than this
// (a faulty time or interval from the server) gets the two ends instead of a list that would
// exhaust memory.
constexpr double kMaxPositions = 10000;
} // namespace

ChartXAxisRenderer::ChartXAxisRenderer(const DateFormatter* formatter)
    : TimeAxisFormatter(formatter)
{
}

QVector<double> ChartXAxisRenderer::computeAxisValues(double min, double max) const
{
    const double span = max - min;
    if (span == 0 || !std::isfinite(span)) {
        return {};
    }
    QVector<double> positions { min };
    if (interval_ > 0 && min <= max && span / double(interval_) <= kMaxPositions) {
        const double step = double(interval_);
        // Ends with the first position above max.
        do {
            const double next = positions.last() + step;
            if (next <= positions.last()) {
                break; // the step is below the precision of the times: two ends
            }
            positions.append(next);
        } while (positions.last() <= max);
    }
    if (positions.size() <= 2) {
        return { min, max };
    }
    return positions;
}

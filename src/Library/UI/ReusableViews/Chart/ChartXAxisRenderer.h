#pragma once

#include "Library/UI/ReusableViews/Chart/TimeAxisFormatter.h"

#include <QVector>

// The time axis's label positions: from the smallest time in view, one every `interval` seconds,
// not rounded to whole hours or days. The list runs to the first position above the largest
// time, which lies outside the plot and is not drawn (the axis keeps only positions in its
// range); a list of two or fewer becomes exactly the two ends. A range of no width, or one that is
// not finite, has no positions; an interval of 0 or less gives the two ends, and so does
// a range of more than 10 000 intervals. Labels as
// TimeAxisFormatter.
class ChartXAxisRenderer : public TimeAxisFormatter
{
public:
    static constexpr qint64 kDefaultInterval = 3600;

    explicit ChartXAxisRenderer(const DateFormatter* formatter = nullptr);

    qint64 interval() const { return interval_; }
    void setInterval(qint64 seconds) { interval_ = seconds; }

    QVector<double> computeAxisValues(double min, double max) const;

private:
    qint64 interval_ = kDefaultInterval;
};

/*
 * Lets two callbacks decide an axis's tick positions and label texts. Without a positions callback
 * the base class chooses the ticks; without a text callback the labels are empty.
 */
#include "Platform/Plot/PlotAxisTicker.h"

#include <utility>

PlotAxisTicker::PlotAxisTicker(ChartPlot::LabelText text, ChartPlot::Positions positions)
    : text_(std::move(text))
    , positions_(std::move(positions))
{
}

QVector<double> PlotAxisTicker::createTickVector(double tickStep, const QCPRange& range)
{
    return positions_ ? positions_(range.lower, range.upper) : QCPAxisTicker::createTickVector(tickStep, range);
}

QString PlotAxisTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return text_ ? text_(tick) : QString();
}

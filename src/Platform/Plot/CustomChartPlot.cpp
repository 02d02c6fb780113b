/*
 * Draws one line series with QCustomPlot: the constructor strips the plot down to labels and the
 * value grid, the setters style the axes and margins, and showSeries() swaps the data. Only
 * showSeries() asks for a replot, so a setter called after it shows at the next replot.
 */
#include "Platform/Plot/CustomChartPlot.h"

#include "Platform/Plot/PlotAxisTicker.h"

#include <QWheelEvent>

#include <utility>

CustomChartPlot::CustomChartPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    setBackground(Qt::white);
    legend->setVisible(false);
    setInteractions({});
    xAxis2->setVisible(false);
    yAxis2->setVisible(false);
    for (QCPAxis* axis : { yAxis, xAxis }) {
        // No axis line, and no tick marks along it either: the texts and the value grid only.
        axis->setBasePen(Qt::NoPen);
        axis->setTickPen(Qt::NoPen);
        axis->setSubTickPen(Qt::NoPen);
    }
    xAxis->setTickLabelSide(QCPAxis::lsOutside);
    xAxis->grid()->setVisible(false);
}

void CustomChartPlot::setAxisLabels(const QFont& font, const QColor& color)
{
    for (QCPAxis* axis : { yAxis, xAxis }) {
        axis->setTickLabelFont(font);
        axis->setTickLabelColor(color);
    }
}

void CustomChartPlot::setValueLabels(LabelText text)
{
    yAxis->setTicker(QSharedPointer<PlotAxisTicker>::create(std::move(text)));
}

void CustomChartPlot::setTimeLabels(LabelText text, Positions positions)
{
    xAxis->setTicker(QSharedPointer<PlotAxisTicker>::create(std::move(text), std::move(positions)));
}

void CustomChartPlot::setMinimumMargins(const QMargins& margins)
{
    axisRect()->setMinimumMargins(margins);
}

void CustomChartPlot::showSeries(const Series& series)
{
    // The old graph goes first, so that the plot holds a single one and rescaleAxes() fits the
    // axes to the new points alone.
    clearGraphs();
    QCPGraph* graph = addGraph();
    graph->setName(series.name);
    graph->setData(series.keys, series.values);
    graph->setPen(series.pen);
    graph->setBrush(series.brush);
    rescaleAxes();
    replot();
}

void CustomChartPlot::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

ChartPlot* pbmCreateChartPlot(QWidget* parent)
{
    // The parent deletes the chart; without a parent that is left to the caller.
    return new CustomChartPlot(parent);
}

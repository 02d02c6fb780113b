#pragma once

#include "Platform/Plot/ChartPlot.h"

#include <qcustomplot.h>

// The chart on QCustomPlot: a white plot without legend or interactions, bottom and left axes only.
class CustomChartPlot : public QCustomPlot, public ChartPlot
{
public:
    explicit CustomChartPlot(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    QCustomPlot* plot() override { return this; }
    void setAxisLabels(const QFont& font, const QColor& color) override;
    void setValueLabels(LabelText text) override;
    void setTimeLabels(LabelText text, Positions positions) override;
    void setMinimumMargins(const QMargins& margins) override;
    void showSeries(const Series& series) override;

protected:
    // The chart neither zooms nor scrolls: a wheel turn goes on to what holds it (a page that
    // scrolls, a pager that a sideways turn moves).
    void wheelEvent(QWheelEvent* event) override;
};

// The library's entry point (ChartPlot::kCreateFunction).
extern "C" ChartPlot* pbmCreateChartPlot(QWidget* parent);

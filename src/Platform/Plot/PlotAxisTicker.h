#pragma once

#include "Platform/Plot/ChartPlot.h"

#include <qcustomplot.h>

// An axis's labels from the chart's owner: each label's text from a function, and the positions
// from another or, without one, the library's own tick steps.
class PlotAxisTicker : public QCPAxisTicker
{
public:
    explicit PlotAxisTicker(ChartPlot::LabelText text, ChartPlot::Positions positions = {});

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    ChartPlot::LabelText text_;
    ChartPlot::Positions positions_;
};

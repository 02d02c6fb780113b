#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPen>
#include <QString>
#include <QVector>

#include <functional>

class QCustomPlot;
class QWidget;

// A line chart of one series, drawn by the plotting library. The library and the code that uses it
// are a shared library of their own (`PlatformPlot`), which the program loads when it makes its
// first chart rather than at start; the program reaches it only through this interface and the
// entry point below, so that it links nothing of the plotting library.
//
// The chart is a widget: it belongs to the parent it was made with and goes with it.
class ChartPlot
{
public:
    // An axis label's text for a position on the axis.
    using LabelText = std::function<QString(double position)>;
    // The positions of an axis's labels for the range in view; positions outside it are not drawn.
    using Positions = std::function<QVector<double>(double lower, double upper)>;

    struct Series {
        QString name;
        QVector<double> keys;
        QVector<double> values;
        QPen pen;
        QBrush brush;
    };

    ChartPlot() = default;
    ChartPlot(const ChartPlot&) = delete;
    ChartPlot& operator=(const ChartPlot&) = delete;
    virtual ~ChartPlot() = default;

    virtual QWidget* widget() = 0;
    // The plotting library's own object, for a look at what it draws.
    virtual QCustomPlot* plot() = 0;

    // The labels of both axes in this font and colour. The axes draw no line and no tick marks,
    // only their labels, the value axis its grid too.
    virtual void setAxisLabels(const QFont& font, const QColor& color) = 0;
    // The value axis keeps the library's own positions and writes each with `text`.
    virtual void setValueLabels(LabelText text) = 0;
    // The time axis writes each position with `text`, at `positions` or, when empty, at the
    // library's own.
    virtual void setTimeLabels(LabelText text, Positions positions) = 0;
    // The least room kept round the plot area for the labels.
    virtual void setMinimumMargins(const QMargins& margins) = 0;
    // Shows `series` in place of the one before, the axes fitted to its points, and redraws.
    virtual void showSeries(const Series& series) = 0;

    // The name of the library's entry point, an `extern "C"` function of type CreateFunction:
    // a new chart, a child of `parent`.
    static constexpr const char* kCreateFunction = "pbmCreateChartPlot";
    using CreateFunction = ChartPlot* (*)(QWidget* parent);
};

#pragma once

#include <QWidget>

#include <vector>

// The labels of the candlestick axis, one per value, placed on the main screen's width so that
// each starts 5 points left of its grid line: "0%", "0.5%", "-0.3%" (whole numbers without
// decimals, others with one), green above 0, red below, black at 0. A value that is not finite
// keeps its place and shows no label; a single value sits at the start of the axis.
class CandlestickValuesView : public QWidget
{
public:
    explicit CandlestickValuesView(QWidget* parent = nullptr);

    // Replaces every label.
    void configure(const std::vector<double>& values);
};

#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

// The series a chart view draws: one line through (time in seconds since 1970, value) entries in
// the given order, with its name, line colour and, when drawFilled is set, the area between the
// line and the zero value filled with fillColor at fillAlpha. No point markers, no value labels.
struct LineChartData {
    std::vector<QPointF> entries;
    QString label;
    QColor lineColor = QColor(0x8c, 0xea, 0xff);
    QColor fillColor = QColor(0x8c, 0xea, 0xff);
    // How opaque the fill is drawn (0 to 1), whatever the alpha of fillColor.
    double fillAlpha = 85.0 / 255.0;
    bool drawFilled = false;
};

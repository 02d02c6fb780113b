/*
 * Copies a domain series point by point into the chart's line data, then gives it a fixed name,
 * colours and fill; fillAlpha keeps its LineChartData default, 85/255 or about a third.
 */
#include "Library/UI/ReusableViews/Chart/PerformanceChartData.h"

#include "Library/Extensions/ColorFromHex.h"

LineChartData performanceChartData(const ChartDataDomainModel& series)
{
    LineChartData data;
    data.entries.reserve(series.data.size());
    for (const ChartItemDomainModel& point : series.data) {
        data.entries.emplace_back(double(point.date), point.value);
    }
    data.label = QStringLiteral("DataSet");
    data.lineColor = colorFromHex(QStringLiteral("0097b9"));
    data.fillColor = colorFromHex(QStringLiteral("096e91"));
    data.drawFilled = true;
    return data;
}

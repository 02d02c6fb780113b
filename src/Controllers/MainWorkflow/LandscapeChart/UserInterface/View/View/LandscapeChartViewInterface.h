#pragma once

#include "Library/BaseModule/BaseViewInterface.h"
#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/Constants/Chart.h"

#include <QString>

#include <vector>

// The full-screen chart as its presenter sees it.
class LandscapeChartViewInterface : public BaseViewInterface
{
public:
    // The periods of the tab strip (reloaded).
    virtual void setTabs(const std::vector<K::Chart::Period>& tabs) = 0;
    // Shows the period: its tab is selected and its series asked for, once.
    virtual void setPeriod(K::Chart::Period period) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void updateChart(const ChartDataDomainModel& series) = 0;
    // The period of the selected tab.
    virtual K::Chart::Period selectedPeriod() const = 0;
};

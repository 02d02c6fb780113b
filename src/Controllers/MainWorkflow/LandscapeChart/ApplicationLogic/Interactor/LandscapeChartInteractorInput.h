#pragma once

#include "Library/Constants/Chart.h"

#include <QString>

#include <optional>

// The full-screen chart's product and the loading of its series.
class LandscapeChartInteractorInput
{
public:
    virtual ~LandscapeChartInteractorInput() = default;

    virtual const std::optional<QString>& productId() const = 0;
    virtual void setProductId(const QString& productId) = 0;
    // The series of the product for the period. Only the reply to the period asked for last
    // reaches the output.
    virtual void loadPerformance(K::Chart::Period period) = 0;
};

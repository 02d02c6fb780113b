#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/Constants/Chart.h"

#include <QString>

#include <memory>
#include <vector>

class LandscapeChartModuleDelegate;

// The full-screen chart's presenter as its view controller and its opener see it. The opener
// calls, in this order: setModuleDelegate, setTabs, configure (which loads the period) and
// setTitle. backSelected hands the shown period to the delegate and closes the screen.
class LandscapeChartModuleInterface : public BaseModuleInterface
{
public:
    // Held weakly.
    virtual void setModuleDelegate(std::weak_ptr<LandscapeChartModuleDelegate> delegate) = 0;
    virtual void setTabs(const std::vector<K::Chart::Period>& tabs) = 0;
    // The product whose series is shown, and the period to show first.
    virtual void configure(const QString& productId, K::Chart::Period period) = 0;
    // The back button's title, shown upper-cased.
    virtual void setTitle(const QString& title) = 0;
    // Loads and shows the series of the product for the period (the loading animation runs until
    // the reply; nothing is requested without a product).
    virtual void loadPerformance(K::Chart::Period period) = 0;
};

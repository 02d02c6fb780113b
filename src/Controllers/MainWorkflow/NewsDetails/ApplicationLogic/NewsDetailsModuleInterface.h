#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"

#include <QString>

#include <memory>

class NewsDetailsModuleDelegate;

// The news page's presenter as its view controller and its opener see it. viewDidSetup loads the
// item; backSelected closes the page. The opener configures the page before its view loads.
class NewsDetailsModuleInterface : public BaseModuleInterface
{
public:
    // The item to show; without one nothing is loaded.
    virtual void setNewsId(const QString& newsId) = 0;
    // Where the page was opened from, for the reading statistics (not specified by default).
    virtual void setSourceType(K::Stats::SourceType sourceType) = 0;
    // The opener's delegate, held weakly.
    virtual void setModuleDelegate(std::weak_ptr<NewsDetailsModuleDelegate> delegate) = 0;
};

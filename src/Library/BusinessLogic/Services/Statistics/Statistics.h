#pragma once

#include <memory>

class NewsTracker;
class ProductTraker;

// The usage-statistics collector as the screens and the launch setup use it.
class Statistics
{
public:
    virtual ~Statistics() = default;

    // The first call opens a session; every later call uploads the pending report.
    virtual void startSession() = 0;
    // Registers a news reading and starts it now.
    virtual void startNewsTracking(const std::shared_ptr<NewsTracker>& tracker) = 0;
    // Registers a product event and stores it at once, with everything that waits.
    virtual void trackProductEvent(const std::shared_ptr<ProductTraker>& tracker) = 0;
    // Ends every running tracker and stores everything that waits.
    virtual void finishActiveTrackers() = 0;
    // Stores every waiting tracker as a record, finished or not.
    virtual void saveTrackers() = 0;
    // Uploads the pending report.
    virtual void sendStats() = 0;
};

#pragma once

// One statistics event while it is going on. Trackers are shared between the screen that
// creates them and the collector, on the main thread.
class StatsTracker
{
public:
    virtual ~StatsTracker() = default;

    // Ends the event.
    virtual void stop() = 0;
    virtual bool isFinished() const = 0;
};

#pragma once

// What the performance table tells its delegate (the presenter).
class PerformanceControllerDelegate
{
public:
    virtual ~PerformanceControllerDelegate() = default;

    // The top-warrants row was tapped.
    virtual void didSelectTopWarrants() = 0;
};

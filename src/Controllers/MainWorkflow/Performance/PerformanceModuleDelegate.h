#pragma once

// Whoever holds a performance page and wants to hear from it (held weakly). The page tells it
// nothing yet.
class PerformanceModuleDelegate
{
public:
    virtual ~PerformanceModuleDelegate() = default;
};

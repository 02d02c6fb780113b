#pragma once

#include <functional>

// The one life-cycle event an error handler listens to: the application became active. Setting
// the closure replaces the previous one; it runs on the main thread.
class AppActivityObserving
{
public:
    virtual ~AppActivityObserving() = default;

    virtual void setOnDidBecomeActive(std::function<void()> block) = 0;
};

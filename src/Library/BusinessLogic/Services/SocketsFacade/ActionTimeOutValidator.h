#pragma once

#include <QDateTime>

#include <functional>

// Throttles a repeated action: the first request always runs it; a later one runs it only when
// more than `delay` seconds have passed since the last request that ran it, and otherwise runs
// the skip action. Main thread only.
class ActionTimeOutValidator
{
public:
    using Clock = std::function<QDateTime()>;

    // The clock defaults to the system's current time (tests pass their own).
    explicit ActionTimeOutValidator(Clock clock = {});
    virtual ~ActionTimeOutValidator() = default;

    // Minimum time between two accepted requests, in seconds.
    double delay = 1.0;
    // When the last accepted request ran.
    QDateTime initialDate;
    // No request has gone through validate() yet.
    bool isFirstRequest = true;

    // Whether more than `delay` seconds (either way, so a clock set back counts too) lie between
    // now and `initialDate`; when so, `initialDate` moves to now.
    virtual bool isTimeoutPassed();
    virtual void validate(const std::function<void()>& action, const std::function<void()>& skipAction, double delay);

    QDateTime now() const { return clock_(); }

private:
    Clock clock_;
};

/*
 * Decides for each request whether enough time has passed since the last accepted one, using a
 * replaceable clock.
 */
#include "ActionTimeOutValidator.h"

#include <cstdlib>

ActionTimeOutValidator::ActionTimeOutValidator(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    initialDate = clock_();
}

bool ActionTimeOutValidator::isTimeoutPassed()
{
    const QDateTime current = clock_();
    // With a delay of 1.0, a gap of 1000 ms gives 1.0 and is not enough; 1001 ms gives 1.001 and
    // passes.
    const double elapsed = std::llabs(initialDate.msecsTo(current)) / 1000.0;
    if (elapsed > delay) {
        initialDate = current;
        return true;
    }
    return false;
}

void ActionTimeOutValidator::validate(const std::function<void()>& action, const std::function<void()>& skipAction,
                                      double newDelay)
{
    // Stored first because isTimeoutPassed() compares against this field.
    delay = newDelay;
    if (isFirstRequest) {
        initialDate = clock_();
        isFirstRequest = false;
        if (action) {
            action();
        }
        return;
    }
    if (isTimeoutPassed() && action) {
        action();
    } else if (skipAction) {
        skipAction();
    }
}

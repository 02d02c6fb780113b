#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Platform/Widgets/Button.h"

#include <functional>

// The application's button base: a tap runs actionBlock, marked busy (isLoading, disabled) while
// it runs; a tap within actionTimeoutDelay seconds of the last accepted one runs skipActionBlock
// instead (dropped when that is empty). Main thread only.
class ProgressButton : public ui::Button
{
    Q_OBJECT

public:
    // The clock defaults to the current time (tests pass their own).
    explicit ProgressButton(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    bool isLoading() const { return isLoading_; }

    // The closure is stored wrapped in runWithLoading().
    void setActionBlock(std::function<void()> block);
    const std::function<void()>& actionBlock() const { return actionBlock_; }
    void setSkipActionBlock(std::function<void()> block) { skipActionBlock_ = std::move(block); }
    const std::function<void()>& skipActionBlock() const { return skipActionBlock_; }

    double actionTimeoutDelay() const { return actionTimeoutDelay_; }
    void setActionTimeoutDelay(double seconds) { actionTimeoutDelay_ = seconds; }

    // The tap handler (sent on release inside the button).
    virtual void itemSelected();

    // Runs the closure synchronously with the button busy and disabled; enabled again afterwards.
    void runWithLoading(const std::function<void()>& block);

private:
    bool isLoading_ = false;
    std::function<void()> actionBlock_;
    std::function<void()> skipActionBlock_;
    double actionTimeoutDelay_ = 0.3;
    ActionTimeOutValidator actionTimeoutValidator_;
};

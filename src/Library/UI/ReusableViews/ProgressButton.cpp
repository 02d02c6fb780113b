/*
 * Turns clicks into throttled actions. Each click reaches itemSelected, which lets the validator
 * choose between the action block and the skip block. The action block was wrapped by
 * setActionBlock, so running it goes through runWithLoading; the skip block runs bare.
 */
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPointer>

ProgressButton::ProgressButton(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ui::Button(parent)
    , actionTimeoutValidator_(std::move(clock))
{
    actionTimeoutValidator_.isFirstRequest = true;
    connect(this, &QAbstractButton::clicked, this, [this] { itemSelected(); });
}

void ProgressButton::setActionBlock(std::function<void()> block)
{
    if (!block) {
        actionBlock_ = {};
        return;
    }
    QPointer<ProgressButton> weakSelf(this);
    actionBlock_ = [weakSelf, block = std::move(block)] {
        if (weakSelf)
            weakSelf->runWithLoading(block);
    };
}

void ProgressButton::itemSelected()
{
    // Copied on each tap, so a changed delay counts from the next one.
    actionTimeoutValidator_.delay = actionTimeoutDelay_;
    bool accepted = false;
    // The first tap has no earlier one to be measured against, so it is accepted and starts the
    // timing.
    if (actionTimeoutValidator_.isFirstRequest) {
        actionTimeoutValidator_.initialDate = actionTimeoutValidator_.now();
        actionTimeoutValidator_.isFirstRequest = false;
        accepted = true;
    } else {
        accepted = actionTimeoutValidator_.isTimeoutPassed();
    }
    // Copied, so that a closure that replaces the button's blocks finishes as it started.
    const std::function<void()> chosen = accepted ? actionBlock_ : skipActionBlock_;
    if (chosen)
        chosen();
}

void ProgressButton::runWithLoading(const std::function<void()>& block)
{
    QPointer<ProgressButton> weakSelf(this);
    isLoading_ = true;
    setEnabled(false);
    if (block)
        block();
    // The block may have deleted the button; its members must not be touched then.
    if (!weakSelf)
        return;
    isLoading_ = false;
    setEnabled(true);
}

#pragma once

#include <functional>

namespace ui {
class ViewController;
}

// The login gate: runs an action at once for a subscriber, otherwise after a successful login.
class RequiredAuthorizationWireframe
{
public:
    virtual ~RequiredAuthorizationWireframe() = default;

    // Run right after the login screen has been presented.
    virtual std::function<void()> onAuthPresented() const = 0;
    virtual void setOnAuthPresented(std::function<void()> block) = 0;
    // The login screen's close action.
    virtual std::function<void()> onClose() const = 0;
    virtual void setOnClose(std::function<void()> block) = 0;

    virtual void performAuthorized(ui::ViewController* from, std::function<void()> completion) = 0;
};

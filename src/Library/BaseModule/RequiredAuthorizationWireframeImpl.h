#pragma once

#include "Library/BaseModule/RequiredAuthorizationWireframe.h"

#include <memory>

class AuthAssembly;

class RequiredAuthorizationWireframeImpl : public RequiredAuthorizationWireframe
{
public:
    explicit RequiredAuthorizationWireframeImpl(std::unique_ptr<AuthAssembly> authAssembly);
    ~RequiredAuthorizationWireframeImpl() override;

    std::function<void()> onAuthPresented() const override { return onAuthPresented_; }
    void setOnAuthPresented(std::function<void()> block) override { onAuthPresented_ = std::move(block); }
    std::function<void()> onClose() const override { return onClose_; }
    void setOnClose(std::function<void()> block) override { onClose_ = std::move(block); }

    // A subscriber (a stored token and the status "Subscriber") gets the action at once; anyone
    // else gets a new login module presented, animated, from the given controller.
    void performAuthorized(ui::ViewController* from, std::function<void()> completion) override;

    AuthAssembly* authAssembly() const { return authAssembly_.get(); }

private:
    std::unique_ptr<AuthAssembly> authAssembly_;
    std::function<void()> onAuthPresented_;
    std::function<void()> onClose_;
};

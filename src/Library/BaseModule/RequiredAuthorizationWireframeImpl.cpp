/*
 * Lets a subscriber's action run immediately and otherwise hands it to a newly built login module,
 * which also receives this object.
 */
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"

#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Platform/Widgets/ViewController.h"

RequiredAuthorizationWireframeImpl::RequiredAuthorizationWireframeImpl(std::unique_ptr<AuthAssembly> authAssembly)
    : authAssembly_(std::move(authAssembly))
{
}

RequiredAuthorizationWireframeImpl::~RequiredAuthorizationWireframeImpl() = default;

void RequiredAuthorizationWireframeImpl::performAuthorized(ui::ViewController* from, std::function<void()> completion)
{
    if (StoredSettings::isSubscriber()) {
        if (completion)
            completion();
        return;
    }
    // Without a presenting controller or an assembly the action is dropped uncalled, and no login
    // screen is built.
    if (!from || !authAssembly_)
        return;
    // The completion is moved into the module, so nothing of it may be used here afterwards.
    ui::ViewController* login = authAssembly_->buildModule(std::move(completion), this);
    from->present(login, true);
    if (login->presentingViewController() == nullptr)
        delete login; // refused: the presenter is not on screen or already presents one
    if (onAuthPresented_)
        onAuthPresented_();
}

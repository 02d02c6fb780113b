#pragma once

#include <memory>
#include <mutex>

// A process-wide, replaceable instance of an interface (the keychain, the notification centre):
// the composition root installs the real one at start; until then, and after nullptr is
// installed, a Default is created on first use. Safe from any thread. A reference handed out
// stays valid until another instance is installed, so install at start-up (and in tests).
template<typename Interface, typename Default>
class SharedInstance
{
public:
    Interface& get()
    {
        std::lock_guard lock(mutex_);
        if (!instance_) {
            instance_ = std::make_shared<Default>();
        }
        return *instance_;
    }

    // The instance, kept alive for as long as the caller holds it (for threads that may run while
    // another instance is installed).
    std::shared_ptr<Interface> pointer()
    {
        std::lock_guard lock(mutex_);
        if (!instance_) {
            instance_ = std::make_shared<Default>();
        }
        return instance_;
    }

    void set(std::shared_ptr<Interface> instance)
    {
        std::lock_guard lock(mutex_);
        instance_ = std::move(instance);
    }

private:
    std::mutex mutex_;
    std::shared_ptr<Interface> instance_;
};

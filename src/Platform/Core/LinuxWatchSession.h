#pragma once

#include "Platform/Core/WatchSession.h"

// Linux has no paired watch: sessions are not supported, and activating one does nothing.
class LinuxWatchSession : public WatchSession
{
public:
    bool isSupported() const override { return false; }
    void setDelegate(WatchSessionDelegate* delegate) override { delegate_ = delegate; }
    WatchSessionDelegate* delegate() const override { return delegate_; }
    void activate() override { }

private:
    WatchSessionDelegate* delegate_ = nullptr;
};
